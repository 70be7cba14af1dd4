/*
 * Answers questions about folders and their entries with direct POSIX calls, turning a failed stat
 * or open into false or an empty result instead of an exception. File times and the wall clock go
 * through the same conversion, so they can be compared.
 */
#include "host/system/folder_entries.hpp"

#include <sys/stat.h>
#include <time.h>

#include "host/posix/open_directory.hpp"

namespace kv {

namespace {

// The LL factor keeps the product in 64 bits even where time_t is narrower: 2 s and 5 ns give
// 2000000005.
std::int64_t nanoseconds(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

}  // namespace

// lstat does not follow a symbolic link, so a dangling link exists here, though isRegularFile,
// which follows it, says false.
bool entryExists(const std::filesystem::path& path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0;
}

bool isRegularFile(const std::filesystem::path& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<FolderStamp> folderStamp(const std::filesystem::path& folder) {
    struct stat status;
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    return FolderStamp{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                       nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

std::int64_t wallClockNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return nanoseconds(now);
}

// The names include "." and ".."; each view points into readdir's entry, so a callback that keeps
// a name must copy it.
bool forEachEntryName(const std::filesystem::path& folder,
                      const std::function<void(std::string_view)>& each) {
    const Directory directory = openDirectory(folder);
    if (!directory) return false;
    while (const dirent* entry = ::readdir(directory.get())) each(entry->d_name);
    return true;
}

}  // namespace kv
