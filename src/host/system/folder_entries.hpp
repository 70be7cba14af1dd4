#pragma once
// The little the run-time's file look-ups need of a folder, from the system:
// whether an entry exists, the names in a folder, which folder it is and when
// it last changed. Defined in posix/folder_entries.cpp and
// windows/folder_entries.cpp.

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

/// Which folder, and the times that move when its entries change. Two equal
/// stamps taken apart mean the folder kept its entries in between, unless
/// both changes fell into one time-stamp tick (see FolderListings).
struct FolderStamp {
    std::uint64_t device = 0;  ///< the volume
    std::uint64_t inode = 0;   ///< the folder on its volume
    /// Nanoseconds since 1970 at the system's own resolution: its last change
    /// of entries, which a program may set back (an unpacked archive's time) ...
    std::int64_t modifiedNs = 0;
    /// ... and its last change of any kind, setting that time included, which
    /// no program sets.
    std::int64_t changedNs = 0;

    bool operator==(const FolderStamp&) const = default;
};

/// The folder's stamp; nothing when the path is no folder.
std::optional<FolderStamp> folderStamp(const std::filesystem::path& folder);

/// The wall clock, in the unit of a stamp's times.
std::int64_t wallClockNanoseconds();

/// Calls `each` with the name of every entry of the folder; false when it
/// cannot be read.
bool forEachEntryName(const std::filesystem::path& folder, const std::function<void(std::string_view)>& each);

}  // namespace kv
