#include "host/system/file_steps.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

// Close-on-exec: a process the shell starts later must not inherit it.
int SystemFileSteps::create(std::string& pathTemplate) { return ::mkostemp(pathTemplate.data(), O_CLOEXEC); }

bool SystemFileSteps::write(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SystemFileSteps::setMode(int fd, unsigned mode) { return ::fchmod(fd, static_cast<mode_t>(mode)) == 0; }

bool SystemFileSteps::flush(int fd) { return ::fsync(fd) == 0; }

bool SystemFileSteps::close(int fd) { return ::close(fd) == 0; }

bool SystemFileSteps::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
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

}  // namespace kv
