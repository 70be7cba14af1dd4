/*
 * Turns a value into the text of a settings line and back, and tells which keys and values such a
 * line can hold. settingText asks withoutSurroundingQuotes whether reading back would strip a
 * pair, so that the two undo each other.
 */
#include "builtins/services/settings_file/settings_value.hpp"

#include <algorithm>

#include "record/control_bytes.hpp"

namespace kv {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isQuote(char c) { return c == '"' || c == '\''; }

}  // namespace

std::string_view withoutSurroundingQuotes(std::string_view text) {
    // The size check keeps a lone quote, which is both front and back, from counting as a pair,
    // and keeps front() off an empty view.
    if (text.size() < 2 || !isQuote(text.front()) || text.back() != text.front()) return text;
    return text.substr(1, text.size() - 2);
}

std::string settingText(std::string_view value) {
    const bool needsQuotes = !value.empty() && (isBlank(value.front()) || isBlank(value.back()) ||
                                                withoutSurroundingQuotes(value).size() != value.size());
    return needsQuotes ? '"' + std::string(value) + '"' : std::string(value);
}

bool isStorableKey(std::string_view key) {
    return !key.empty() && key.front() != ' ' && key.back() != ' ' && key.front() != ';' &&
           key.front() != '#' && key.front() != '[' && key.find('=') == std::string_view::npos &&
           std::none_of(key.begin(), key.end(), isControlByte);
}

bool isStorableValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), isControlByte);
}

}  // namespace kv
