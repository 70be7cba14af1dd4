#pragma once
// Calling the suite's modules by their fixed names, and the two ways failures
// and messages reach the user: the error report and the message panel.

#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/context/shell.hpp"

namespace kv {

/// What the clerk is told of a program that cannot be found: its name and
/// the folders where it was looked for.
std::string notFoundNote(Shell& shell, std::string_view name);

/// Calls a module that has no not-found branch; its result becomes the return
/// code. A missing module is told in a note of the shell's (return code 0).
/// Returns whether it was found.
bool callRequired(Shell& shell, std::string_view name, std::initializer_list<void*> blocks);

/// The same, then unloads the module by name.
void callAndUnload(Shell& shell, std::string_view name, std::initializer_list<void*> blocks);

/// Calls with a not-found branch: when the name cannot be found nothing is
/// called and the return code becomes 0. Returns whether it was found.
bool callOptional(Shell& shell, std::string_view name, std::initializer_list<void*> blocks);

/// Sets the error code of the error report block (text unchanged), calls
/// errnote and unloads it.
void reportError(Shell& shell, std::string_view code);

/// The same, with what went wrong in words (the path and the reason, the
/// missing program and where it was looked for) as the host's failure
/// detail, which the built-in errnote shows after the code's text; the block
/// stays as published. Cleared afterwards.
void reportError(Shell& shell, std::string_view code, std::string_view detail);

/// Resets the message panel block, writes the pieces into its text (each cut
/// at the room left), calls msgpanel and unloads it.
void showMessage(Shell& shell, std::initializer_list<std::string_view> pieces);

}  // namespace kv
