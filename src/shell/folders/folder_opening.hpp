#pragma once
// Opening a data folder: sign-on, then the suite's main program between usebegin and useend.

#include "shell/context/shell.hpp"

namespace kv {

/// Copies the selected folder-list entry and launches signon; go-back on refusal.
void selectAndSignOn(Shell& shell);
/// usebegin, payroll (or limited for access level 9), useend.
void runOpenedFolder(Shell& shell);

}  // namespace kv
