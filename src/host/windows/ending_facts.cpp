/*
 * Writes the texts of an ending straight through the system's file functions, to standard error or
 * to a named file. Failures are silent, as the callers get no result.
 */
#include "host/system/ending_facts.hpp"

#include <windows.h>

namespace kv {

namespace {

// One call may write only part of the text, so the rest is offered again until none is left or a
// write fails.
void writeAll(HANDLE handle, const char* text, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        if (!::WriteFile(handle, text, static_cast<DWORD>(size), &written, nullptr) || written == 0) return;
        text += written;
        size -= written;
    }
}

}  // namespace

void writeEndingError(const EndingText& text) {
    writeAll(::GetStdHandle(STD_ERROR_HANDLE), text.data(), text.size());
}

void writeEndingFile(const char* path, const EndingText& text, bool replace) {
    // Kept in UTF-8, as std::filesystem gives paths here; the system takes them wide.
    wchar_t wide[1024];
    // A path that does not fit in 1024 wide characters, its closing NUL included, fails here and
    // nothing is written.
    if (::MultiByteToWideChar(CP_UTF8, 0, path, -1, wide, sizeof wide / sizeof wide[0]) == 0) return;
    // Without replace, append access alone makes each write land at the file's end.
    const HANDLE file =
        ::CreateFileW(wide, replace ? GENERIC_WRITE : FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, replace ? CREATE_ALWAYS : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    writeAll(file, text.data(), text.size());
    ::CloseHandle(file);
}

}  // namespace kv
