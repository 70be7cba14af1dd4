#pragma once
// The main dialog on a terminal (ncursesw).

#include <memory>

#include "host/program.hpp"
#include "modules/builtin_context.hpp"

namespace kv {

/// Dialog error code when the terminal cannot be opened (newterm fails).
inline constexpr int kTerminalOpenError = 2;
/// Dialog error code when the terminal gives no more input (closed, hung up).
inline constexpr int kTerminalLostError = 3;

/// The terminal dialog, or nothing when standard input and output are not a
/// usable terminal.
std::unique_ptr<Program> makeTerminalDialog(BuiltinContext& context);

}  // namespace kv
