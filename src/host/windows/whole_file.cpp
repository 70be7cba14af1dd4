/*
 * Reads a disk file into memory chunk by chunk, up to a limit, while FileHandle closes the handle
 * on every way out. A read that fails or grows too long drops the bytes gathered so far.
 */
#include "host/system/whole_file.hpp"

#include <windows.h>

namespace kv {

namespace {

/// Closes the handle when the read is over.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    // A copy would close the same handle a second time.
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

bool isMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

}  // namespace

WholeFile readWholeFile(const std::filesystem::path& path, std::size_t limit) {
    // Sharing deletion too: a rewrite by another shell moves its new file over this one meanwhile.
    const FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return {isMissing(::GetLastError()) ? WholeFile::State::Missing : WholeFile::State::Unreadable, {}};
    // Pipes and devices can be opened by name too, and reading one could wait without end.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) return {};
    WholeFile whole{WholeFile::State::Read, {}};
    char chunk[8192];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr)) return {};
        if (got == 0) return whole;
        whole.bytes.append(chunk, got);
        // Checked after the append, so exactly limit bytes still pass: with a limit of 8192, a
        // file of 8193 bytes is refused on the second chunk.
        if (whole.bytes.size() > limit) return {};
    }
}

}  // namespace kv
