#pragma once
// The steps on one data folder: creation, set-up, removal and sign-on preparation.

#include "shell/context/shell.hpp"

namespace kv {

/// Creates the directory named in the folder name field; 603 and go-back on failure.
void createFolder(Shell& shell);
/// new-set, usebegin, payroll and useend for the folder just created.
void setUpFolder(Shell& shell);
/// usecheck, then drop-set when it agrees; 704 otherwise.
void removeFolder(Shell& shell);
/// Fills the launch block for the selected folder and launches signon.
void prepareSignOn(Shell& shell);

}  // namespace kv
