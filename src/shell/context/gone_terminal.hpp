#pragma once
// A terminal that is gone stops the day: no program is started for nobody.
// The shell looks after each program of a chain and after each dialog call.

#include "shell/context/shell.hpp"

namespace kv {

/// A hang-up's exit status (128 + SIGHUP), which a day stopped for a gone
/// terminal ends with on every system.
inline constexpr int kTerminalGoneExitCode = 129;

/// Whether the day has stopped because the clerk's terminal is gone. The
/// first time it is found gone: the return code becomes the hang-up's, and
/// the trace and the next start's note say after which program it stopped.
bool stoppedForGoneTerminal(Shell& shell, std::string_view after);

}  // namespace kv
