// The Windows build has no terminal dialog yet: without a dialog script the
// shell ends through the dialog-failure path, with a line that says why.

#include "dialog/terminal_dialog.hpp"
#include "host/terminal_probe.hpp"

namespace kv {

std::unique_ptr<Program> makeTerminalDialog(BuiltinContext&) { return nullptr; }

std::string noTerminalDialogReason() { return "no terminal for the dialog: this Windows build has none yet"; }

bool terminalDialogShowsHelp(const std::optional<std::string>&) { return false; }

TerminalDialogState terminalDialogState() {
    TerminalDialogState state;
    state.terminal = probeTerminal().terminals ? "a console" : "no console";
    return state;
}

}  // namespace kv
