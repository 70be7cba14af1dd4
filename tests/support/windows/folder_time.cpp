/*
 * Converts nanoseconds since 1970 to the system's ticks and sets them as the folder's last write
 * time through a handle.
 */
#include "support/folder_time.hpp"

#include <windows.h>

namespace kv::support {

bool setFolderModified(const std::filesystem::path& folder, std::int64_t nanoseconds) {
    // The system counts 100 ns from 1601.
    constexpr std::int64_t kFrom1601To1970 = 116'444'736'000'000'000LL;
    // Anything below 100 ns is dropped: 1'000'000'050 ns becomes 10'000'000 ticks after 1970.
    const std::int64_t ticks = nanoseconds / 100 + kFrom1601To1970;
    const FILETIME when{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    // CreateFile opens a folder only with FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE handle = ::CreateFileA(folder.string().c_str(), FILE_WRITE_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    // The null pointers leave the creation and access times alone.
    const bool set = ::SetFileTime(handle, nullptr, nullptr, &when);
    ::CloseHandle(handle);
    return set;
}

}  // namespace kv::support
