#include "host/system/file_steps.hpp"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>

namespace kv {

namespace {

/// What the C run-time can say of a file's permissions: readable, and writable unless read-only.
constexpr unsigned kReadWrite = _S_IREAD | _S_IWRITE;

}  // namespace

// Binary, so that the bytes land as given; not inherited by processes started later.
int SystemFileSteps::create(std::string& pathTemplate) {
    if (_mktemp_s(pathTemplate.data(), pathTemplate.size() + 1) != 0) return -1;
    int fd = -1;
    if (_sopen_s(&fd, pathTemplate.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYRW,
                 _S_IREAD | _S_IWRITE) != 0)
        return -1;
    return fd;
}

bool SystemFileSteps::write(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned chunk = bytes.size() > INT_MAX ? INT_MAX : static_cast<unsigned>(bytes.size());
        const int written = ::_write(fd, bytes.data(), chunk);
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Windows keeps only the read-only attribute; the new file is writable as created.
bool SystemFileSteps::setMode(int, unsigned) { return true; }

bool SystemFileSteps::flush(int fd) { return ::_commit(fd) == 0; }

bool SystemFileSteps::close(int fd) { return ::_close(fd) == 0; }

bool SystemFileSteps::rename(const std::string& from, const std::string& to) {
    return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void SystemFileSteps::remove(const std::string& path) { ::DeleteFileA(path.c_str()); }

unsigned SystemFileSteps::modeFor(const std::string&) { return kReadWrite; }

}  // namespace kv
