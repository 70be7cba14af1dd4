/*
 * Reads a regular file into memory chunk by chunk, up to a byte limit. A missing file is told
 * apart from one that cannot be opened, and a failure midway discards the bytes gathered so far.
 */
#include "host/system/whole_file.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

/// Closes the descriptor when the read is over.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool isRegularFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

WholeFile readWholeFile(const std::filesystem::path& path, std::size_t limit) {
    // O_NONBLOCK: a FIFO put where the file should be must not hang the read.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return {errno == ENOENT ? WholeFile::State::Missing : WholeFile::State::Unreadable, {}};
    // Tested on the open descriptor rather than the path, so the file checked is the file read.
    if (!isRegularFile(file.get())) return {};
    WholeFile whole{WholeFile::State::Read, {}};
    char chunk[8192];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        // A signal that interrupts the read is no failure; the read is repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {};
        if (got == 0) return whole;
        whole.bytes.append(chunk, static_cast<std::size_t>(got));
        // Exactly limit bytes still pass. Checking after each chunk keeps the excess held to at
        // most 8192 bytes.
        if (whole.bytes.size() > limit) return {};
    }
}

}  // namespace kv
