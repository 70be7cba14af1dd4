#include "record/utf8_characters.hpp"

namespace kv {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// A sequence's length by its lead byte, with the lead byte's payload; 0 for a byte that leads none.
std::size_t lengthByLead(unsigned char lead, char32_t& payload) {
    // One line per case, as a table.
    // clang-format off
    if (lead < 0x80)           { payload = lead;        return 1; }
    if ((lead & 0xE0) == 0xC0) { payload = lead & 0x1F; return 2; }
    if ((lead & 0xF0) == 0xE0) { payload = lead & 0x0F; return 3; }
    if ((lead & 0xF8) == 0xF0) { payload = lead & 0x07; return 4; }
    // clang-format on
    return 0;
}

}  // namespace

Utf8Sequence utf8SequenceAt(std::string_view text) {
    if (text.empty()) return {};
    char32_t c = 0;
    const std::size_t n = lengthByLead(static_cast<unsigned char>(text[0]), c);
    if (n == 0 || text.size() < n) return {};
    for (std::size_t i = 1; i < n; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte)) return {};
        c = (c << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and numbers past Unicode are no characters.
    constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {n, c};
}

std::size_t utf8Size(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

void appendUtf8(std::string& bytes, char32_t c) {
    const std::size_t n = utf8Size(c);
    constexpr unsigned char kLead[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
    bytes.push_back(static_cast<char>(kLead[n] | (c >> (6 * (n - 1)))));
    for (std::size_t i = n - 1; i-- > 0;) bytes.push_back(static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F)));
}

std::string_view wholeCharactersWithin(std::string_view text, std::size_t width) {
    if (text.size() <= width) return text;
    // A character has at most 4 bytes: only one that starts up to 3 bytes
    // before the cut can reach across it.
    for (std::size_t start = width; start > 0 && width - start < 3;) {
        --start;
        const Utf8Sequence sequence = utf8SequenceAt(text.substr(start));
        if (sequence.length > 1 && start + sequence.length > width) return text.substr(0, start);
        if (!isContinuation(static_cast<unsigned char>(text[start]))) break;
    }
    return text.substr(0, width);
}

}  // namespace kv
