#pragma once
// Letter case as Windows file systems compare names: ASCII letters only, so
// that a comparison never depends on the host's locale.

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

/// Order ignoring case; names equal but for case are ordered by their bytes,
/// so that the order never depends on the order the host listed them in.
inline bool lessIgnoringCase(std::string_view a, std::string_view b) {
    // One pass: the folder scan sorts every entry of a folder with this.
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(upperAscii(a[i]));
        const auto y = static_cast<unsigned char>(upperAscii(b[i]));
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

}  // namespace kv
