#pragma once
// Setting a folder's modification time on the real host, as an installation
// long ago or a time-stamp tick that did not move would leave it (the
// standard library sets no folder's time on Windows).

#include <cstdint>
#include <filesystem>

namespace kv::support {

/// Sets the folder's modification time, in the unit of FolderStamp's times
/// (nanoseconds since 1970); false when the system refused.
bool setFolderModified(const std::filesystem::path& folder, std::int64_t nanoseconds);

}  // namespace kv::support
