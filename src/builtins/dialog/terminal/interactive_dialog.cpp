// The interactive dialog of POSIX systems: the main dialog on this process's
// terminal (terminal_front_end.hpp).

#include "builtins/dialog/interactive_dialog.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "builtins/dialog/logic/main_dialog.hpp"
#include "builtins/dialog/terminal/terminal_front_end.hpp"
#include "builtins/dialog/terminal/terminal_session.hpp"
#include "builtins/dialog/terminal/terminal_traits.hpp"
#include "host/system/terminal_probe.hpp"

namespace kv {

namespace {

constexpr std::string_view kWhatToSet =
    "set TERM to the terminal's type (such as xterm-256color, linux or vt100)";

// An unset TERM gives "TERM=", the same as an empty one; building a string from the null pointer
// would be undefined.
std::string termText() {
    const char* term = std::getenv("TERM");
    return "TERM=" + std::string(term ? term : "");
}

}  // namespace

// Returns null when the terminal cannot be used, before a front end is made.
// noInteractiveDialogReason puts the cause into words.
std::unique_ptr<Program> makeInteractiveDialog(BuiltinContext& context) {
    if (!dialog::terminalUsable()) return nullptr;
    return dialog::makeMainDialog(context, dialog::makeTerminalFrontEnd(context));
}

// A terminal has one screen: the dialog takes it only at its first call.
void showInteractiveDialogAhead(const KvVariables&) {}
// Nothing is shown ahead on a terminal, so there is nothing to take back.
void withdrawInteractiveDialogAhead() {}

// Checks from the outside in: first whether both streams are terminals, then what TERM describes.
// The first obstacle found is the one named, so advice about TERM appears only where a terminal is
// present.
std::string noInteractiveDialogReason() {
    const std::string lead = "no terminal for the dialog: ";
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return lead + "standard input and output must be a terminal that TERM names";
    switch (dialog::describeTerminal()) {
        case dialog::TerminalDescription::Unset:
            return lead + "TERM is not set; " + std::string(kWhatToSet);
        case dialog::TerminalDescription::Unknown:
            return lead + termText() + " is a terminal this system does not know; " + std::string(kWhatToSet);
        case dialog::TerminalDescription::NoCursorAddressing:
            return lead + termText() + " cannot place the cursor, which the dialog needs; " +
                   std::string(kWhatToSet);
        case dialog::TerminalDescription::Fit:
            // A fitting description rules out the causes above, which leaves the opening itself as
            // the reason.
            break;
    }
    return lead + "the terminal cannot be opened";
}

// Collects facts without opening the dialog. screen is built up in order: TERM, then the size if
// known, then the traits, each later part bringing its own leading comma.
InteractiveDialogState interactiveDialogState() {
    InteractiveDialogState state;
    state.name = "terminal dialog";
    state.roomNeeded = "80x24";
    state.usable = dialog::terminalUsable();
    state.noScreenHere = !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO);
    switch (dialog::describeTerminal()) {
        case dialog::TerminalDescription::Unset:
        // Unset and unknown share one short text here; noInteractiveDialogReason tells them apart.
        case dialog::TerminalDescription::Unknown:
            state.descriptionLacks = ", not known";
            break;
        case dialog::TerminalDescription::NoCursorAddressing:
            state.descriptionLacks = ", cannot place the cursor";
            break;
        case dialog::TerminalDescription::Fit:
            break;
    }
    state.screen = termText();
    winsize size{};
    // Asks standard output alone. If that is no terminal the call fails, the size is left out and
    // bigEnough keeps its initial value. A size of 80x24 is just big enough, 79x24 is not.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
        state.screen += ", " + std::to_string(size.ws_col) + "x" + std::to_string(size.ws_row);
        state.bigEnough = size.ws_col >= 80 && size.ws_row >= 24;
    }
    state.screen += dialog::terminalTraits(probeTerminal(), state.noScreenHere);
    return state;
}

// The built-in view serves when no viewer is configured or when it is configured by name; another
// name gives false.
bool terminalDialogShowsHelp(const std::optional<std::string>& configuredViewer) {
    return !configuredViewer || *configuredViewer == kBuiltinHelpViewName;
}

}  // namespace kv
