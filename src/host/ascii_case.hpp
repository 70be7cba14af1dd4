#pragma once
// Letter case as Windows file systems compare names: ASCII letters only, so
// that a comparison never depends on the host's locale.

#include <algorithm>
#include <string_view>

namespace kv {

constexpr char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

constexpr bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

/// Order ignoring case; names equal but for case are ordered by their bytes,
/// so that the order never depends on the order the host listed them in.
inline bool lessIgnoringCase(std::string_view a, std::string_view b) {
    const auto upperLess = [](char x, char y) {
        return static_cast<unsigned char>(upperAscii(x)) < static_cast<unsigned char>(upperAscii(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), upperLess)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), upperLess)) return false;
    return a < b;
}

}  // namespace kv
