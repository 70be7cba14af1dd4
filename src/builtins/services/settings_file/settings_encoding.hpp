#pragma once
// The two encodings a settings file comes in: 8-bit text, and UTF-16LE with
// its byte-order mark (FF FE), which Notepad writes when a site saves the
// file as "Unicode". The platform's profile functions read both, so the
// suite's other programs do; a rewrite keeps the file's encoding.
//
// A UTF-16LE file is handled as UTF-8 text: every code unit, a lone
// surrogate too, becomes the bytes that turn back into it, so that the text
// turns back into the very bytes it came from (an odd last byte is kept
// aside).

#include <optional>
#include <string>
#include <string_view>

namespace kv {

struct SettingsText {
    enum class Encoding { EightBit, Utf16le };
    Encoding encoding = Encoding::EightBit;
    std::string text;  ///< the lines; UTF-8 for a UTF-16LE file, its mark included
    std::string tail;  ///< a UTF-16LE file's odd last byte
};

/// Whether the text is UTF-8: a UTF-16LE file's, or an 8-bit file that
/// starts with UTF-8's signature (EF BB BF). Any other 8-bit file is in the
/// system's text (host/system/system_text.hpp), as the profile functions take it.
bool isUtf8Text(const SettingsText& text);

/// A value read from the text, in the system's text (the records'); a
/// character the system's text cannot hold is a '?'.
std::string valueFromSettingsText(const SettingsText& text, std::string_view value);

/// A value of the system's text, as the text holds it: UTF-8 bytes go into
/// a UTF-8 file, never a code page's.
std::string valueForSettingsText(const SettingsText& text, std::string_view value);

/// The text of a file's bytes, in the encoding its first bytes name.
SettingsText decodeSettingsText(std::string_view bytes);

/// The bytes of a text in its encoding; nothing when the text cannot be
/// written in it (a value that is not UTF-8, for a UTF-16LE file).
std::optional<std::string> encodeSettingsText(const SettingsText& text);

}  // namespace kv
