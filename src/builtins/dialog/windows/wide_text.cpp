/*
 * Converts between the ANSI code page's bytes and UTF-16, and marks a label's hotkey for Windows
 * to underline. Empty text returns early because the conversion calls fail on a zero length.
 */
#include "builtins/dialog/windows/wide_text.hpp"

#include <windows.h>

#include "host/paths/ascii_case.hpp"

namespace kv::dialog {

std::wstring wideText(std::string_view bytes) {
    if (bytes.empty()) return {};
    const int size = static_cast<int>(bytes.size());
    // The first call only measures. Given an explicit size, it counts no terminator.
    const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string byteText(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    // Characters the code page lacks become "?".
    const int length = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), size, bytes.data(), length, "?", nullptr);
    return bytes;
}

std::wstring labelWithMnemonic(std::string_view label, char hotkey) {
    std::wstring text;
    bool marked = false;
    for (const char c : label) {
        // Only the first match is marked, in either case: "Exit" with 'x' gives "E&xit".
        if (!marked && upperAscii(c) == upperAscii(hotkey)) {
            text.push_back(L'&');
            marked = true;
        }
        // Through unsigned char, byte 0xE9 becomes U+00E9 instead of being sign-extended.
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace kv::dialog
