/*
 * Gathers what can be said of the terminal dialog here: whether it is usable, whether the screen
 * is big enough, and one line of text built up from TERM, the size and the colour traits.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "builtins/dialog/interactive_dialog.hpp"
#include "builtins/dialog/tui/terminal_session.hpp"
#include "host/system/terminal_probe.hpp"

namespace kv {

std::string terminalTraits(const TerminalFacts& facts, bool noTerminalHere) {
    // The description's count, for the clerks' terminals of that TERM, also
    // where this run has no terminal of its own.
    const std::string colours = facts.coloursRefused         ? std::string("no colours (NO_COLOR is set)")
                                : facts.describedColours >= 8 ? std::to_string(facts.describedColours) + " colours"
                                                              : std::string("no colours");
    return ", " + colours + (noTerminalHere ? ", no terminal" : "");
}

std::string noInteractiveDialogReason() {
    return "no terminal for the dialog: standard input and output must be a terminal that TERM names";
}

InteractiveDialogState interactiveDialogState() {
    InteractiveDialogState state;
    state.usable = tui::terminalUsable();
    // One redirected end is enough: with output to a pipe the run counts as having no terminal,
    // even if input is one.
    state.noTerminalHere = !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO);
    state.terminalKnown = tui::terminalKnown();
    const char* term = std::getenv("TERM");
    // Building a std::string from a null pointer is undefined, so an unset TERM is written as
    // "TERM=".
    state.terminal = "TERM=" + std::string(term ? term : "");
    winsize size{};
    // When standard output has no window size, the text goes without one and bigEnough keeps its
    // initial value.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
        state.terminal += ", " + std::to_string(size.ws_col) + "x" + std::to_string(size.ws_row);
        state.bigEnough = size.ws_col >= 80 && size.ws_row >= 24;
    }
    state.terminal += terminalTraits(probeTerminal(), state.noTerminalHere);
    return state;
}

}  // namespace kv
