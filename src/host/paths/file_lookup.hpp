#pragma once
// Finding an entry by name in a folder as Windows would: the exact name
// first, then a name that differs only in letter case, reading the folder
// each time. (Program and settings files are found through FolderListings,
// which keeps what it read.)

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// The name of the existing entry of a folder (of any kind) for a name: the
/// exact name first, then the lowest in byte order of those equal ignoring
/// case; nothing when none exists.
std::optional<std::string> existingEntryName(const std::filesystem::path& folder, const std::string& name);

/// The lowest name in byte order of the folder's entries (of any kind) that
/// equal the name ignoring case, the exact name not preferred: so that two
/// spellings of one name always meet the same entry.
std::optional<std::string> lowestEntryNameIgnoringCase(const std::filesystem::path& folder,
                                                       std::string_view name);

}  // namespace kv
