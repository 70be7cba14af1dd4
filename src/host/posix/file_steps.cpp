#include "host/system/file_steps.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

FileProblem problemOf(int error) {
    // One line per case, as a table.
    // clang-format off
    switch (error) {
        case ENOSPC:
        case EDQUOT: return FileProblem::NoSpace;
        case EACCES:
        case EPERM: return FileProblem::Denied;
        case EROFS: return FileProblem::ReadOnly;
        case EWOULDBLOCK: return FileProblem::InUse;
        default: return FileProblem::Other;
    }
    // clang-format on
}

}  // namespace

bool SystemFileSteps::failed() {
    problem_ = problemOf(errno);
    return false;
}

// Close-on-exec: a process the shell starts later must not inherit it.
int SystemFileSteps::create(std::string& pathTemplate) {
    const int fd = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    if (fd < 0) failed();
    return fd;
}

bool SystemFileSteps::write(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return failed();
        if (written == 0) {
            problem_ = FileProblem::NoSpace;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SystemFileSteps::setMode(int fd, unsigned mode) {
    return ::fchmod(fd, static_cast<mode_t>(mode)) == 0 || failed();
}

bool SystemFileSteps::flush(int fd) { return ::fsync(fd) == 0 || failed(); }

bool SystemFileSteps::close(int fd) { return ::close(fd) == 0 || failed(); }

bool SystemFileSteps::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return failed();
    // Best effort: the file is in place whether or not the folder reaches the disk now.
    const std::string folder = std::filesystem::path(to).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

void SystemFileSteps::remove(const std::string& path) { ::unlink(path.c_str()); }

unsigned SystemFileSteps::modeFor(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
    // A new file gets what any program's new file would: 0666 less the umask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

// A file without any write bit is an administrator's lock even for the
// superuser, whom the bits do not bind.
bool SystemFileSteps::mayChange(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT;
    if ((status.st_mode & 0222) == 0) return false;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

namespace {

/// What the lock is taken on: the file, for writing where this user may (an
/// exclusive lock on a share needs it), else for reading; its folder while
/// the file is not there.
int openToLock(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0 || errno != ENOENT) return fd;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Whether what fd has open is still what the lock is to be taken on: the
/// file the path names (a change may have replaced it while we waited), or
/// the folder while there is still no file.
bool stillWhatPathNames(int fd, const std::string& path) {
    struct stat opened {
    }, named{};
    if (::fstat(fd, &opened) != 0) return false;
    if (::stat(path.c_str(), &named) != 0) return errno == ENOENT && S_ISDIR(opened.st_mode);
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

int SystemFileSteps::tryLock(const std::string& path) {
    const int fd = openToLock(path);
    if (fd < 0) {
        failed();
        return -1;
    }
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        failed();
    } else if (!stillWhatPathNames(fd, path)) {
        problem_ = FileProblem::InUse;  // replaced while we waited: the new file's lock is the one
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

void SystemFileSteps::unlock(int fd) {
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

}  // namespace kv
