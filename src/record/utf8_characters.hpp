#pragma once
// UTF-8 characters in field bytes: how long the character at a position is,
// and where a field may cut a text without splitting one. Names and paths on
// Linux are UTF-8; a byte that starts no valid sequence counts as a
// character of its own, so that any bytes pass through unchanged.

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

/// The valid UTF-8 sequence at the start of `text`: its length and its code
/// point; length 0 when the bytes there are no valid sequence.
struct Utf8Sequence {
    std::size_t length = 0;
    char32_t codePoint = 0;
};
Utf8Sequence utf8SequenceAt(std::string_view text);

/// Bytes that the UTF-8 form of a code point takes.
std::size_t utf8Size(char32_t codePoint);
/// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& bytes, char32_t codePoint);

/// The longest start of `text`, at most `width` bytes, that ends between two
/// characters: a cut never leaves half a character in a field.
std::string_view wholeCharactersWithin(std::string_view text, std::size_t width);

}  // namespace kv
