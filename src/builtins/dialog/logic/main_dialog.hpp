#pragma once
// dsgrun's contract, kept once for every front end: the control block's
// start and error code, the request flags lowered and raised, the requests
// the dialog raises by itself, the status line, and the shell's notes.

#include <memory>

#include "builtins/dialog/logic/front_end.hpp"
#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv::dialog {

/// Dialog error code when the screen or window cannot be opened.
inline constexpr int kDialogOpenError = 2;
/// Dialog error code when the clerk's input is gone (terminal closed, hung up).
inline constexpr int kDialogLostError = 3;

/// The dialog run-time with `frontEnd` for drawing and input.
std::unique_ptr<Program> makeMainDialog(BuiltinContext& context, std::unique_ptr<FrontEnd> frontEnd);

}  // namespace kv::dialog
