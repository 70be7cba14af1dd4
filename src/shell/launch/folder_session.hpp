#pragma once
// The session on an open data folder, shared by opening a folder and by
// setting up a new one: "usebegin", the main program, "useend".

#include <string_view>

#include "record/launch_block.hpp"
#include "shell/context/shell.hpp"

namespace kv {

/// Chooses the main program from the launch block as "usebegin" left it.
using MainProgramChoice = std::string_view (*)(const LaunchBlock& launch);

/// Always "payroll": a new folder is set up by the full program.
std::string_view fullMainProgram(const LaunchBlock& launch);
/// "limited" for access level 9, otherwise "payroll".
std::string_view mainProgramForAccessLevel(const LaunchBlock& launch);

/// While the launch block's function code is 0: "usebegin" (function code
/// still 0 makes the folder open), then the main program; "useend" when the
/// folder is open. A failed launch stops the chain, and so does a terminal
/// found gone after a program (useend then does not run either).
void runFolderSession(Shell& shell, MainProgramChoice mainProgram);

}  // namespace kv
