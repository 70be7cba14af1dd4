#include "host/posix/directory_creation.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/posix/windows_name.hpp"
#include "record/field.hpp"

namespace kv {

namespace {

std::uint16_t statusOf(int error) {
    using namespace creation_status;
    // One line per case, as a table.
    // clang-format off
    switch (error) {
        case EEXIST: return alreadyExists;
        case ENOENT:
        case ENOTDIR: return pathNotFound;
        case EACCES:
        case EPERM:
        case EROFS: return accessDenied;
        case ENAMETOOLONG: return nameTooLong;
        default: return failed;
    }
    // clang-format on
}

/// Holds the lock of a folder while a new folder is made in it: two shells
/// that create "Books" and "BOOKS" at one moment would otherwise both find
/// neither and make both, where Windows makes one.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // gives the lock up
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

}  // namespace

std::uint16_t createDirectory(const PathMapper& paths, std::string_view request) {
    using namespace creation_status;
    const std::optional<std::string_view> path = unquotedPath(request);
    if (!path) return invalidName;
    if (path->empty()) return pathNotFound;
    // The mapping finds an entry that differs only in letter case, so that it counts as existing.
    std::optional<std::filesystem::path> host = paths.toHost(*path);
    if (!host) return pathNotFound;
    const FolderLock lock(host->parent_path());
    host = paths.toHost(*path);  // looked up again under the lock: another shell may have made it
    if (!host) return pathNotFound;
    struct stat status;
    if (::lstat(host->c_str(), &status) == 0) return alreadyExists;
    if (!isWindowsName(host->filename().native())) return invalidName;
    if (::mkdir(host->c_str(), 0777) != 0) return statusOf(errno);
    return created;
}

}  // namespace kv
