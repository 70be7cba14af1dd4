#include "host/posix/directory_creation.hpp"

#include <sys/stat.h>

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

}  // namespace

std::uint16_t createDirectory(const PathMapper& paths, std::string_view request) {
    using namespace creation_status;
    const std::optional<std::string_view> path = unquotedPath(request);
    if (!path) return invalidName;
    if (path->empty()) return pathNotFound;
    // The mapping finds an entry that differs only in letter case, so that it counts as existing.
    const std::optional<std::filesystem::path> host = paths.toHost(*path);
    if (!host) return pathNotFound;
    struct stat status;
    if (::lstat(host->c_str(), &status) == 0) return alreadyExists;
    if (!isWindowsName(host->filename().native())) return invalidName;
    if (::mkdir(host->c_str(), 0777) != 0) return statusOf(errno);
    return created;
}

}  // namespace kv
