#pragma once
// The data path change: checks the edited data path, stores it, adopts it.

#include "context/shell.hpp"

namespace kv {

void changeDataPath(Shell& shell);

}  // namespace kv
