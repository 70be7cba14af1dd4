#pragma once
// The terminal front end of the main dialog: the curses screen, the keys and
// the mouse. What the dialog decides is the shared logic's (dialog/logic).

#include <memory>

#include "builtins/dialog/logic/front_end.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv::dialog {

/// The front end on this process's terminal, which it takes at its first turn.
std::unique_ptr<FrontEnd> makeTerminalFrontEnd(BuiltinContext& context);

}  // namespace kv::dialog
