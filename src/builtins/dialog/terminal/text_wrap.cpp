#include "builtins/dialog/terminal/text_wrap.hpp"

namespace kv::dialog {

namespace {

/// Where the first line of `rest` ends: after its last break within `width`.
std::size_t breakAt(const std::wstring& rest, std::size_t width) {
    if (rest[width] == L' ') return width;  // the line ends just before a blank
    const std::size_t last = rest.find_last_of(L" \\/", width - 1);
    if (last == std::wstring::npos || last == 0) return width;
    return rest[last] == L' ' ? last : last + 1;
}

}  // namespace

std::vector<std::wstring> wrapLines(const std::wstring& text, std::size_t width) {
    std::vector<std::wstring> lines;
    std::wstring rest = text;
    while (width > 0 && rest.size() > width) {
        const std::size_t cut = breakAt(rest, width);
        lines.push_back(rest.substr(0, cut));
        rest = rest.substr(rest[cut] == L' ' ? cut + 1 : cut);
    }
    lines.push_back(rest);
    return lines;
}

}  // namespace kv::dialog
