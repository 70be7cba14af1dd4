#pragma once
// The settings file that the settings file block names, as a clerk reads it
// in a message: shared by the start-up's message of a missing file, the
// start check, and the data path change's notes of a failed rewrite.

#include <string>

#include "record/working_record.hpp"

namespace kv {

/// The settings file that the settings block names, as a person writes it:
/// its folder up to its first pair of blanks, then "\" (none after a drive's
/// root), then its file name up to its first blank, or KV2WIN.INI, the file
/// the settings modules read, where the locator left the name blank
/// ("E:\KV2WIN.INI" for the folder E:\ of KV_INI_DIR).
std::string settingsFileText(const WorkingRecord& record);

}  // namespace kv
