#pragma once
// The start-up step: prepares the dialog's blocks, the release texts and
// today's date, and settles the program folder from Payroll-Path or the
// current directory.

#include <string>

#include "shell/context/shell.hpp"

namespace kv {

void startUp(Shell& shell);

/// The message of a start without a settings value, whole: the message
/// panel shows its first 80 characters.
std::string missingSettingsMessage(const WorkingRecord& record);

}  // namespace kv
