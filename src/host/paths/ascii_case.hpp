#pragma once
// Letter case of a-z only, for drive letters, hotkeys and names of our own
// ("hh.exe"): never the host's locale. File names are compared as the
// system compares them: host/system/file_name_case.hpp.

#include <algorithm>
#include <string>
#include <string_view>

namespace kv {

constexpr char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline std::string upperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upperAscii(c);
    return result;
}

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

}  // namespace kv
