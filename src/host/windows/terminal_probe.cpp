#include "host/system/terminal_probe.hpp"

#include <windows.h>

namespace kv {

namespace {

bool isConsole(DWORD which) {
    DWORD mode = 0;
    // The mode can be read from consoles only; a file or pipe fails here.
    return ::GetConsoleMode(::GetStdHandle(which), &mode) != 0;
}

}  // namespace

// Every Windows console shows at least 16 colours.
TerminalFacts probeTerminal() {
    TerminalFacts facts;
    facts.terminals = isConsole(STD_INPUT_HANDLE) && isConsole(STD_OUTPUT_HANDLE);
    facts.coloursRefused = coloursRefused();
    facts.colours = facts.terminals && !facts.coloursRefused;
    return facts;
}

}  // namespace kv
