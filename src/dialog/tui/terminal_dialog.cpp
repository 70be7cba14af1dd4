#include "dialog/tui/terminal_dialog.hpp"

namespace kv {

// Placeholder until the terminal dialog is written.
std::unique_ptr<Program> makeTerminalDialog(BuiltinContext&) { return nullptr; }

}  // namespace kv
