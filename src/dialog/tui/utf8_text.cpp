/*
 * Decodes field bytes to char32_t and encodes them again, using code points from the surrogate
 * range to carry bytes that fail to decode. decodeField asks sequenceLength at each step and
 * encodeField reverses the result, so both depend on the same kStandIn. encodedSize has to match
 * the branches of encodeField.
 */
#include "dialog/tui/utf8_text.hpp"

namespace kv::tui {

namespace {

constexpr char32_t kStandIn = 0xDC80;

bool isStandIn(char32_t c) { return c >= kStandIn && c <= kStandIn + 0xFF; }

/// Length of the valid UTF-8 sequence at the start of s, 0 when not valid.
std::size_t sequenceLength(std::string_view s, char32_t& out) {
    // s must not be empty, as b(0) is read at once.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    std::size_t n = 0;
    char32_t c = 0;
    if (lead < 0x80) { out = lead; return 1; }
    if ((lead & 0xE0) == 0xC0) { n = 2; c = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { n = 3; c = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { n = 4; c = lead & 0x07; }
    else return 0;
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i) & 0x3F);
    }
    constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms are refused too: C0 80 gives 0, below the minimum 0x80, and would otherwise
    // come back as the single byte 00.
    if (c < kMinimum[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return n;
}

}  // namespace

std::u32string decodeField(std::string_view bytes) {
    std::u32string chars;
    while (!bytes.empty()) {
        char32_t c = 0;
        std::size_t n = sequenceLength(bytes, c);
        if (n == 0) {
            // Only one byte is given up, so decoding resumes at the next: a lone E9 becomes 0xDC80
            // + 0xE9 = 0xDD69.
            c = kStandIn + static_cast<unsigned char>(bytes[0]);
            n = 1;
        }
        chars.push_back(c);
        bytes.remove_prefix(n);
    }
    return chars;
}

std::size_t encodedSize(char32_t c) {
    if (c < 0x80 || isStandIn(c)) return 1;
    if (c < 0x800) return 2;
    if (c < 0x10000) return 3;
    return 4;
}

std::string encodeField(std::u32string_view chars) {
    std::string bytes;
    for (char32_t c : chars) {
        if (isStandIn(c)) {
            bytes.push_back(static_cast<char>(c - kStandIn));
        } else if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

bool unprintable(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || isStandIn(c); }

}  // namespace kv::tui
