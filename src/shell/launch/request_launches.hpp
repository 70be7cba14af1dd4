#pragma once
// The request launches: each prepares the launch block and launches one program.

#include "shell/context/shell.hpp"

namespace kv {

/// "pick-run", "post-out", "post-tot": reset, program folder, generic launch.
void launchPickRun(Shell& shell);
void launchPostOut(Shell& shell);
void launchPostTot(Shell& shell);
/// "XFER-MENU" with the working function code; bytes 0-99 restored afterwards.
void launchTransferMenu(Shell& shell);
/// "kv1kv2" with the working function code.
void launchKv1kv2(Shell& shell);
/// "aux-menu", only with function code 0701; never unloaded.
void launchAuxMenu(Shell& shell);
/// hrsub, by its fixed name, without an argument.
void launchPersonnel(Shell& shell);

}  // namespace kv
