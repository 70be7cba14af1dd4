#pragma once
// Field bytes as characters and back, without loss: bytes that are not
// UTF-8 become stand-in characters (U+DC80 + byte) that encode back to the
// same byte, so a field the user does not touch keeps every byte.

#include <string>
#include <string_view>

namespace kv::dialog {

std::u32string decodeField(std::string_view bytes);
std::string encodeField(std::u32string_view chars);
/// Bytes that encodeField gives for one character.
std::size_t encodedSize(char32_t c);
/// True for a stand-in of an undecodable byte or a control character:
/// shown as '?' on the screen.
bool unprintable(char32_t c);

}  // namespace kv::dialog
