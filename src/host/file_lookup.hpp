#pragma once
// Finding a file by name in a folder as Windows would: the exact name first,
// then a name that differs only in letter case.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// The regular file (or link to one) of a folder whose name matches, exact
/// match preferred; of several case-insensitive matches the lowest name wins,
/// so that the answer does not depend on directory order.
std::optional<std::filesystem::path> findFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name);

/// The name of the existing entry of a folder (of any kind) for a name: the
/// exact name first, then the lowest in byte order of those equal ignoring
/// case; nothing when none exists.
std::optional<std::string> existingEntryName(const std::filesystem::path& folder, const std::string& name);

/// The lowest name in byte order of the folder's entries (of any kind) that
/// equal the name ignoring case, the exact name not preferred: so that two
/// spellings of one name always meet the same entry.
std::optional<std::string> lowestEntryNameIgnoringCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace kv
