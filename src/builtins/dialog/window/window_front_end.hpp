#pragma once
// The Windows front end of the main dialog: a native window (user32 and
// common controls) that the shared dialog logic drives. The window lives on
// a thread of its own (window_thread.hpp); the front end hands it each of
// the dialog's calls.

#include <memory>

#include "builtins/dialog/logic/front_end.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv::dialog {

std::unique_ptr<FrontEnd> makeWindowFrontEnd(BuiltinContext& context);

/// Starts the window's thread, which makes the window and shows it at once,
/// saying the shell is starting, taking no input: the dialog's first call
/// then finds it made.
void showWindowAhead();
/// A site's own dialog program runs instead of ours: the window shown ahead is hidden.
void withdrawWindowAhead();

}  // namespace kv::dialog
