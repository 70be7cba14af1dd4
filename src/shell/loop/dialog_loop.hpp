#pragma once
// The main dialog loop: call the dialog, act on the first raised request,
// call the dialog again, until the exit request or a dialog failure.

#include "shell/context/shell.hpp"

namespace kv {

/// Exit code when no dialog run-time can be found at all.
inline constexpr int kDialogMissingExitCode = 127;

void runDialogLoop(Shell& shell);

/// After a dialog return: the working copy of the function code, the first
/// digit of the error code, then the dispatch. Returns false to leave the loop.
bool handleDialogReturn(Shell& shell);

/// Function code back to "0000" in the working copy and the data block.
void dispatchReset(Shell& shell);

}  // namespace kv
