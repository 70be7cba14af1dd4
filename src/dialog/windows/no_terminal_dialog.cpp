// The Windows build has no terminal dialog yet: without a dialog script the
// shell ends through the dialog-failure path, with a line that says why.

#include "dialog/interactive_dialog.hpp"
#include "host/terminal_probe.hpp"

namespace kv {

std::unique_ptr<Program> makeInteractiveDialog(BuiltinContext&) { return nullptr; }

std::string noInteractiveDialogReason() { return "no terminal for the dialog: this Windows build has none yet"; }

InteractiveDialogState interactiveDialogState() {
    InteractiveDialogState state;
    state.terminal = probeTerminal().terminals ? "a console" : "no console";
    return state;
}

}  // namespace kv
