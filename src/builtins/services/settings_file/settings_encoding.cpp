/*
 * Converts a settings file's bytes to text that can be searched as bytes, and back again. Bytes
 * starting with FF FE are decoded unit by unit into UTF-8's form, and encoding walks that form
 * back into units; all other bytes pass through as they are. The two directions must stay exact
 * inverses, or a rewrite would alter parts of the file nobody asked to change. Single values are
 * converted separately, between the system's text and UTF-8, and only when the text is UTF-8.
 */
#include "builtins/services/settings_file/settings_encoding.hpp"

#include <cstdint>

#include "host/system/system_text.hpp"

namespace kv {

namespace {

constexpr std::string_view kUtf16leMark = "\xFF\xFE";

bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// Appends a code point (or a lone surrogate) in UTF-8's byte form.
void appendUtf8(std::string& out, std::uint32_t point) {
    const auto byte = [&out](std::uint32_t value) { out.push_back(static_cast<char>(value)); };
    if (point < 0x80) {
        byte(point);
    } else if (point < 0x800) {
        // For example U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
        byte(0xC0 | (point >> 6));
        byte(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        // Lone surrogates take this branch too: D800 becomes ED A0 80, which strict UTF-8 forbids
        // but nextPoint accepts, so the unit survives the round trip.
        byte(0xE0 | (point >> 12));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    } else {
        byte(0xF0 | (point >> 18));
        byte(0x80 | ((point >> 12) & 0x3F));
        byte(0x80 | ((point >> 6) & 0x3F));
        byte(0x80 | (point & 0x3F));
    }
}

void appendUnit(std::string& out, std::uint32_t unit) {
    // The low byte goes first, as little-endian order demands.
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

/// Appends a code point (or a lone surrogate) as UTF-16LE code units.
void appendUtf16le(std::string& out, std::uint32_t point) {
    // A lone surrogate is below 0x10000 and so goes out as the single unit it came from.
    if (point < 0x10000) return appendUnit(out, point);
    // U+1F600 leaves 0xF600 here; its upper ten bits, 0x3D, give D83D and its lower ten, 0x200,
    // give DE00.
    point -= 0x10000;
    appendUnit(out, 0xD800 | (point >> 10));
    appendUnit(out, 0xDC00 | (point & 0x3FF));
}

/// How many bytes a UTF-8 sequence with this first byte has; 0 for a byte
/// that starts none.
std::size_t sequenceSize(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 80 to BF only continue a sequence, and C0 and C1 could only start an overlong form of a
    // one-byte character.
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    // From F5 on, the code point would lie above 10FFFF.
    return lead < 0xF5 ? 4 : 0;
}

/// The code point of the UTF-8 sequence at `at`, moving past it; nothing for
/// a byte that starts no sequence of the form appendUtf8 writes.
std::optional<std::uint32_t> nextPoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t size = sequenceSize(lead);
    // The length is checked before the loop reads on, so a sequence cut off by the end of the text
    // is refused. The caller must pass an `at` inside the text.
    if (size == 0 || at + size > text.size()) return std::nullopt;
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    std::uint32_t point = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    // Indexed by size, this is the smallest point that needs that many bytes. E0 80 80 would give
    // 0, below 0x800, and is refused: accepted, it would be a second spelling of the same
    // character. Surrogates are let through, as appendUtf8 writes them.
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < least[size] || point > 0x10FFFF) return std::nullopt;
    at += size;
    return point;
}

// The mark is decoded like any other unit: FEFF becomes EF BB BF at the start of the text, and
// encoding turns it back into FF FE without a special case.
SettingsText decodeUtf16le(std::string_view bytes) {
    SettingsText decoded{SettingsText::Encoding::Utf16le, {}, {}};
    if (bytes.size() % 2 != 0) {
        decoded.tail.assign(1, bytes.back());  // the odd last byte, kept as it is
        bytes.remove_suffix(1);
    }
    const auto unitAt = [bytes](std::size_t at) {
        // The cast to unsigned char comes first; where char is signed, a byte from 80 up would
        // otherwise spread ones over the upper bits.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        const std::uint32_t unit = unitAt(at);
        // The size is even by now, so at + 2 being inside means that the second byte of that unit
        // is too. A high surrogate at the very end falls through to the lone case.
        if (isHighSurrogate(unit) && at + 2 < bytes.size() && isLowSurrogate(unitAt(at + 2))) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            appendUtf8(decoded.text, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(at + 2) - 0xDC00));
            at += 2;
        } else {
            appendUtf8(decoded.text, unit);
        }
    }
    return decoded;
}

}  // namespace

bool isUtf8Text(const SettingsText& text) {
    return text.encoding == SettingsText::Encoding::Utf16le || text.text.starts_with("\xEF\xBB\xBF");
}

std::string valueFromSettingsText(const SettingsText& text, std::string_view value) {
    return isUtf8Text(text) ? systemTextFromUtf8(value).text : std::string(value);
}

std::string valueForSettingsText(const SettingsText& text, std::string_view value) {
    return isUtf8Text(text) ? utf8FromSystemText(value) : std::string(value);
}

SettingsText decodeSettingsText(std::string_view bytes) {
    if (!bytes.starts_with(kUtf16leMark)) return {SettingsText::Encoding::EightBit, std::string(bytes), {}};
    return decodeUtf16le(bytes);
}

std::optional<std::string> encodeSettingsText(const SettingsText& text) {
    if (text.encoding == SettingsText::Encoding::EightBit) return text.text;
    std::string bytes;
    // Twice the size is enough: one to three bytes become one unit of two bytes, and four bytes
    // become two units.
    bytes.reserve(text.text.size() * 2 + text.tail.size());
    for (std::size_t at = 0; at < text.text.size();) {
        const std::optional<std::uint32_t> point = nextPoint(text.text, at);
        // One malformed sequence gives up the whole text, so that no half-converted file is
        // returned.
        if (!point) return std::nullopt;
        appendUtf16le(bytes, *point);
    }
    return bytes + text.tail;
}

}  // namespace kv
