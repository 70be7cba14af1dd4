#pragma once
// The data folder scan: lists the program folder's sub-folders in the folder list.

#include "shell/context/shell.hpp"

namespace kv {

void scanDataFolders(Shell& shell);

}  // namespace kv
