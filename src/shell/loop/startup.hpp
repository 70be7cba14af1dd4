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

/// The settings file that the settings block names, as a person writes it:
/// its folder up to its first pair of blanks, then "\" (none after a drive's
/// root), then its file name up to its first blank, or KV2WIN.INI, the file
/// the settings modules read, where the locator left the name blank
/// ("E:\KV2WIN.INI" for the folder E:\ of KV_INI_DIR).
std::string settingsFileText(const WorkingRecord& record);

}  // namespace kv
