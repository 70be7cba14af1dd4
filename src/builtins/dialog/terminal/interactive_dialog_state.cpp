/*
 * Describes the terminal in words: why a dialog cannot run on it, and a state record with its
 * type, size and colours. Both paths combine isatty on the two standard streams with
 * describeTerminal, which judges TERM. interactiveDialogState also joins its findings into one
 * line, with terminalTraits supplying the last part.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "builtins/dialog/interactive_dialog.hpp"
#include "builtins/dialog/terminal/terminal_session.hpp"
#include "host/system/terminal_probe.hpp"

namespace kv {

// Starts with a comma because it is appended to a line. Refused colours win over the count, so 256
// described colours still read "no colours (NO_COLOR is set)". Otherwise 8 or more are given as a
// number, and fewer, or a negative count, read "no colours".
std::string terminalTraits(const TerminalFacts& facts, bool noTerminalHere) {
    // The description's count, for the clerks' terminals of that TERM, also
    // where this run has no terminal of its own.
    const std::string colours = facts.coloursRefused         ? std::string("no colours (NO_COLOR is set)")
                                : facts.describedColours >= 8 ? std::to_string(facts.describedColours) + " colours"
                                                              : std::string("no colours");
    return ", " + colours + (noTerminalHere ? ", no terminal" : "");
}

namespace {

constexpr std::string_view kWhatToSet = "set TERM to the terminal's type (such as xterm-256color, linux or vt100)";

std::string termText() {
    const char* term = std::getenv("TERM");
    return "TERM=" + std::string(term ? term : "");
}

}  // namespace

std::string noInteractiveDialogReason() {
    const std::string lead = "no terminal for the dialog: ";
    // Either stream being redirected is enough, as the dialog needs both to read keys and to draw.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return lead + "standard input and output must be a terminal that TERM names";
    switch (dialog::describeTerminal()) {
        case dialog::TerminalDescription::Unset: return lead + "TERM is not set; " + std::string(kWhatToSet);
        case dialog::TerminalDescription::Unknown:
            return lead + termText() + " is a terminal this system does not know; " + std::string(kWhatToSet);
        case dialog::TerminalDescription::NoCursorAddressing:
            return lead + termText() + " cannot place the cursor, which the dialog needs; " + std::string(kWhatToSet);
        // No fault in the description: the general reason after the switch applies.
        case dialog::TerminalDescription::Fit: break;
    }
    return lead + "the terminal cannot be opened";
}

InteractiveDialogState interactiveDialogState() {
    InteractiveDialogState state;
    state.name = "terminal dialog";
    state.roomNeeded = "80x24";
    state.usable = dialog::terminalUsable();
    // Kept apart from usable, so that a reader of the state can tell a redirected run from a
    // terminal that does not fit.
    state.noScreenHere = !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO);
    switch (dialog::describeTerminal()) {
        case dialog::TerminalDescription::Unset:
        case dialog::TerminalDescription::Unknown: state.descriptionLacks = ", not known"; break;
        case dialog::TerminalDescription::NoCursorAddressing: state.descriptionLacks = ", cannot place the cursor"; break;
        case dialog::TerminalDescription::Fit: break;
    }
    const char* term = std::getenv("TERM");
    state.screen = "TERM=" + std::string(term ? term : "");
    winsize size{};
    // The size comes from standard output even when standard input is redirected, so a line can
    // hold both a size and "no terminal". A terminal of 100 by 30 with 8 colours and TERM=xterm
    // gives "TERM=xterm, 100x30, 8 colours".
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
        state.screen += ", " + std::to_string(size.ws_col) + "x" + std::to_string(size.ws_row);
        state.bigEnough = size.ws_col >= 80 && size.ws_row >= 24;
    }
    state.screen += terminalTraits(probeTerminal(), state.noScreenHere);
    return state;
}

}  // namespace kv
