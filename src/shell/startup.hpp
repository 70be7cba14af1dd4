#pragma once
// The start-up step: prepares the dialog's blocks, the release texts and
// today's date, and settles the program folder from Payroll-Path or the
// current directory.

#include "context/shell.hpp"

namespace kv {

void startUp(Shell& shell);

}  // namespace kv
