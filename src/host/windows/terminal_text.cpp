/*
 * Converts UTF-8 to the output code page of the console, by way of UTF-16. Output that goes to a
 * pipe or a file keeps its UTF-8 bytes.
 */
#include "host/system/terminal_text.hpp"

#include <windows.h>

namespace kv {

namespace {

std::wstring wideFromUtf8(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string inCodePage(const std::wstring& wide, UINT page) {
    const int size = static_cast<int>(wide.size());
    // A character with no counterpart in the page becomes '?'; with flags 0 the system may choose
    // a similar one first.
    const int length = ::WideCharToMultiByte(page, 0, wide.data(), size, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(page, 0, wide.data(), size, bytes.data(), length, "?", nullptr);
    return bytes;
}

}  // namespace

std::string inTerminalText(std::string_view utf8) {
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console handle, so its failure is what reveals redirected
    // output.
    if (!::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode)) return std::string(utf8);
    const UINT page = ::GetConsoleOutputCP();
    // UTF-7 and UTF-8 hold every character (and take no default character).
    if (page == 0 || page == CP_UTF8 || page == CP_UTF7) return std::string(utf8);
    return inCodePage(wideFromUtf8(utf8), page);
}

}  // namespace kv
