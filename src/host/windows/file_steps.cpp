#include "host/system/file_steps.hpp"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>

namespace kv {

namespace {

/// What the C run-time can say of a file's permissions: readable, and writable unless read-only.
constexpr unsigned kReadWrite = _S_IREAD | _S_IWRITE;

/// A reader that opened the file without sharing its deletion (another
/// program of the suite, a virus scanner) keeps it from being replaced for a
/// moment: the move is tried again for about a second.
constexpr int kMoveAttempts = 50;
constexpr DWORD kMoveRetryMilliseconds = 20;

FileProblem problemOfSystemError(DWORD error) {
    // One line per case, as a table.
    // clang-format off
    switch (error) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return FileProblem::NoSpace;
        case ERROR_ACCESS_DENIED: return FileProblem::Denied;
        case ERROR_WRITE_PROTECT: return FileProblem::ReadOnly;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return FileProblem::InUse;
        default: return FileProblem::Other;
    }
    // clang-format on
}

FileProblem problemOfRuntimeError(int error) {
    // clang-format off
    switch (error) {
        case ENOSPC: return FileProblem::NoSpace;
        case EACCES: return FileProblem::Denied;
        default: return FileProblem::Other;
    }
    // clang-format on
}

bool worthAnotherMove(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
}

/// Every handle of ours shares everything: readers go on reading and a
/// change by another process may still move its new file over this one.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

/// The lock file of a file: hidden beside it, never taken for a temporary
/// file. Built on the system's text as given, which the C++ library's paths
/// would read in another code page.
std::string lockFileOf(const std::string& path) {
    const std::size_t nameStart = path.find_last_of("\\/:") + 1;  // 0 when there is none
    return path.substr(0, nameStart) + '.' + path.substr(nameStart) + ".lock";
}

/// Opens the lock file, made if need be. Each handle deletes it when it is
/// the last one closed, so that it lasts only while changes wait for it.
HANDLE openLockFile(const std::string& lockFile) {
    return ::CreateFileA(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

/// Why the lock file did not open: one whose last holder has just closed it
/// is still there, waiting to be deleted, and answers "access denied" as a
/// folder that may not be written does; only the folder's has no such file.
FileProblem whyNotOpened(const std::string& lockFile, DWORD error) {
    if (error != ERROR_ACCESS_DENIED) return problemOfSystemError(error);
    const bool stillThere = ::GetFileAttributesA(lockFile.c_str()) != INVALID_FILE_ATTRIBUTES ||
                            ::GetLastError() == ERROR_ACCESS_DENIED;
    return stillThere ? FileProblem::InUse : FileProblem::Denied;
}

}  // namespace

bool SystemFileSteps::failed() {
    problem_ = problemOfRuntimeError(errno);
    return false;
}

// Binary, so that the bytes land as given; not inherited by processes started later.
int SystemFileSteps::create(std::string& pathTemplate) {
    int fd = -1;
    if (_mktemp_s(pathTemplate.data(), pathTemplate.size() + 1) != 0 ||
        _sopen_s(&fd, pathTemplate.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                 _SH_DENYRW, _S_IREAD | _S_IWRITE) != 0) {
        failed();
        return -1;
    }
    return fd;
}

bool SystemFileSteps::write(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned chunk = bytes.size() > INT_MAX ? INT_MAX : static_cast<unsigned>(bytes.size());
        const int written = ::_write(fd, bytes.data(), chunk);
        if (written < 0) return failed();
        if (written == 0) {
            problem_ = FileProblem::NoSpace;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Windows keeps only the read-only attribute; the new file is writable as created.
bool SystemFileSteps::setMode(int, unsigned) { return true; }

bool SystemFileSteps::flush(int fd) { return ::_commit(fd) == 0 || failed(); }

bool SystemFileSteps::close(int fd) { return ::_close(fd) == 0 || failed(); }

bool SystemFileSteps::rename(const std::string& from, const std::string& to) {
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0)
            return true;
        const DWORD error = ::GetLastError();
        if (!worthAnotherMove(error) || attempt == kMoveAttempts) {
            problem_ = problemOfSystemError(error);
            return false;
        }
        ::Sleep(kMoveRetryMilliseconds);
    }
}

void SystemFileSteps::remove(const std::string& path) { ::DeleteFileA(path.c_str()); }

unsigned SystemFileSteps::modeFor(const std::string&) { return kReadWrite; }

bool SystemFileSteps::mayChange(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;  // not there: made anew
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return true;  // no file: the read says so, not a lock
    if (attributes & FILE_ATTRIBUTE_READONLY) return false;
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return true;
    }
    return ::GetLastError() != ERROR_ACCESS_DENIED;  // open elsewhere is no lock of the administrator's
}

int SystemFileSteps::tryLock(const std::string& path) {
    const std::string lockFile = lockFileOf(path);
    HANDLE file = openLockFile(lockFile);
    if (file == INVALID_HANDLE_VALUE) {
        problem_ = whyNotOpened(lockFile, ::GetLastError());
        return -1;
    }
    OVERLAPPED first{};
    if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
        problem_ = problemOfSystemError(::GetLastError());
    } else if (const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY); fd >= 0) {
        return fd;  // a descriptor of the C run-time, as the other steps hand out; it owns the handle
    } else {
        problem_ = FileProblem::Other;
    }
    ::CloseHandle(file);  // gives up the lock with it
    return -1;
}

void SystemFileSteps::unlock(int fd) {
    OVERLAPPED first{};
    ::UnlockFileEx(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), 0, 1, 0, &first);
    ::_close(fd);
}

}  // namespace kv
