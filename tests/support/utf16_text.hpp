#pragma once
// Settings files as Notepad saves them in "Unicode": UTF-16LE after the
// byte-order mark FF FE, written out byte by byte for tests.

#include <string>
#include <string_view>

namespace kv::support {

/// The mark and an ASCII text in UTF-16LE (each byte followed by a zero byte).
inline std::string utf16leFile(std::string_view ascii) {
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

}  // namespace kv::support
