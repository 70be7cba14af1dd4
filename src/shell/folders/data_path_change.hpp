#pragma once
// The data path change: checks the edited data path, stores it, adopts it.

#include "shell/context/shell.hpp"

namespace kv {

void changeDataPath(Shell& shell);

}  // namespace kv
