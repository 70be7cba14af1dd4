#pragma once
// The program folder (drive letter and path below which the data folders lie)
// and the texts built from it.

#include <string>
#include <string_view>

#include "record/working_record.hpp"

namespace kv {

/// The shell's own rule for a network path: it begins with two backslashes
/// ("\\SERVER\SHARE\..."); a slash does not count, unlike the host's path rules.
bool beginsWithTwoBackslashes(std::string_view path);

/// The split rule: the characters before the first ":\" give the drive (only
/// the first of them; blank when none), the characters after it up to the
/// next ":\" or the end give the path (cut or padded to 80). Without ":\" the
/// whole source goes to the drive and the path keeps its contents.
void splitIntoProgramFolder(WorkingRecord& record, std::string_view source);

/// The program folder text: a network path up to its first pair of blanks, or
/// drive (if any), ":\" and the path up to its first pair of blanks. At most 83.
std::string programFolderText(const WorkingRecord& record);

/// Fills a field with the program folder: a network path whole (80
/// characters); otherwise the field is blanked and receives the program folder
/// text. Used for the launch block's program folder and the data path.
void fillProgramFolder(const WorkingRecord& record, char* field, std::size_t width);

template <std::size_t N>
void fillProgramFolder(const WorkingRecord& record, Text<N>& field) {
    fillProgramFolder(record, field.bytes, N);
}

}  // namespace kv
