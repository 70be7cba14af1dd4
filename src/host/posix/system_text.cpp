#include "host/system/system_text.hpp"

#include "record/utf8_characters.hpp"

// The file system's names are bytes, taken and given as they are.

namespace kv {

std::filesystem::path hostPath(std::string_view text) { return std::filesystem::path(std::string(text)); }

std::optional<std::string> pathText(const std::filesystem::path& path) { return path.string(); }

std::string shownPathText(const std::filesystem::path& path) { return path.string(); }

std::string shownGenericPathText(const std::filesystem::path& path) { return path.generic_string(); }

SystemText systemTextFromUtf8(std::string_view utf8) { return {std::string(utf8), true}; }

std::string utf8FromSystemText(std::string_view text) { return std::string(text); }

// Wide characters are code points; a byte that starts no UTF-8 character is one of its own.
std::wstring wideFromSystemText(std::string_view text) {
    std::wstring wide;
    while (!text.empty()) {
        const Utf8Sequence character = utf8SequenceAt(text);
        const std::size_t length = character.length == 0 ? 1 : character.length;
        wide.push_back(character.length == 0 ? static_cast<wchar_t>(static_cast<unsigned char>(text[0]))
                                             : static_cast<wchar_t>(character.codePoint));
        text.remove_prefix(length);
    }
    return wide;
}

SystemText systemTextFromWide(std::wstring_view wide) {
    SystemText text;
    for (const wchar_t c : wide) appendUtf8(text.text, static_cast<char32_t>(c));
    return text;
}

}  // namespace kv
