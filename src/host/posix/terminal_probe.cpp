#include "host/system/terminal_probe.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

// Last: term.h defines short macros (lines, columns) that other headers use as names.
#include <curses.h>
#include <term.h>

namespace kv {

namespace {

constexpr int kLeastColours = 8;

/// The "colors" capability of TERM's terminfo entry, read without disturbing
/// a terminal that curses may already have set up.
int terminfoColours() {
    const char* name = std::getenv("TERM");
    if (name == nullptr || *name == '\0') return 0;
    TERMINAL* const previous = cur_term;
    int error = 0;
    if (setupterm(name, STDOUT_FILENO, &error) != OK) {
        set_curterm(previous);
        return 0;
    }
    const int colours = tigetnum("colors");
    TERMINAL* const probed = set_curterm(previous);
    del_curterm(probed);
    return colours;
}

}  // namespace

TerminalFacts probeTerminal() {
    TerminalFacts facts;
    facts.terminals = isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
    facts.coloursRefused = coloursRefused();
    facts.describedColours = std::max(terminfoColours(), 0);  // -1: the entry has no such capability
    facts.colours = facts.terminals && !facts.coloursRefused && facts.describedColours >= kLeastColours;
    return facts;
}

}  // namespace kv
