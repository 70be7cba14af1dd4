#pragma once
// The little the run-time's file look-ups need of a folder, from the system:
// whether an entry exists, the names in a folder, when a folder last changed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace kv {

/// Whether an entry of any kind exists at the path (a link is not followed).
bool entryExists(const std::filesystem::path& path);

/// Whether the path is a regular file, or a link to one.
bool isRegularFile(const std::filesystem::path& path);

/// When the folder last changed, in nanoseconds since 1970 at the system's
/// own resolution; nothing when the path is no folder.
std::optional<std::int64_t> folderChangeTime(const std::filesystem::path& folder);

/// The wall clock, in the unit of folderChangeTime.
std::int64_t wallClockNanoseconds();

/// Calls `each` with the name of every entry of the folder; false when it
/// cannot be read.
bool forEachEntryName(const std::filesystem::path& folder, const std::function<void(std::string_view)>& each);

}  // namespace kv
