#include "builtins/dialog/terminal/display_text.hpp"

#include "builtins/dialog/terminal/utf8_text.hpp"

namespace kv::dialog {

std::wstring screenText(std::u32string_view chars, std::size_t width) {
    std::wstring shown;
    for (std::size_t i = 0; i < chars.size() && i < width; ++i)
        shown.push_back(unprintable(chars[i]) ? L'?' : static_cast<wchar_t>(chars[i]));
    if (chars.size() > width && width > 0) shown.back() = L'>';
    return shown;
}

std::wstring screenText(std::string_view bytes, std::size_t width) {
    return screenText(decodeField(bytes), width);
}

}  // namespace kv::dialog
