#include "builtins/dialog/terminal/utf8_text.hpp"

#include "record/utf8_characters.hpp"

namespace kv::dialog {

namespace {

constexpr char32_t kStandIn = 0xDC80;

bool isStandIn(char32_t c) { return c >= kStandIn && c <= kStandIn + 0xFF; }

}  // namespace

std::u32string decodeField(std::string_view bytes) {
    std::u32string chars;
    while (!bytes.empty()) {
        Utf8Sequence sequence = utf8SequenceAt(bytes);
        // Taking one byte keeps the loop moving; a lone 0xE9 becomes 0xDD69. Without the unsigned
        // cast, a signed char would give a negative offset.
        if (sequence.length == 0) sequence = {1, kStandIn + static_cast<unsigned char>(bytes[0])};
        chars.push_back(sequence.codePoint);
        bytes.remove_prefix(sequence.length);
    }
    return chars;
}

std::size_t encodedSize(char32_t c) { return isStandIn(c) ? 1 : utf8Size(c); }

std::string encodeField(std::u32string_view chars) {
    std::string bytes;
    for (char32_t c : chars) {
        if (isStandIn(c)) {
            bytes.push_back(static_cast<char>(c - kStandIn));
        } else {
            appendUtf8(bytes, c);
        }
    }
    return bytes;
}

bool unprintable(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || isStandIn(c); }

}  // namespace kv::dialog
