#pragma once
// The text of a settings file as SimpleIni holds it: reading a key's first
// value and replacing it while every other key, section and comment stays.
//
// Keys and section names are matched without regard to case, as Windows reads
// its INI files. A key may stand before any section or inside one; its first
// occurrence in the file is the one that counts.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <SimpleIni.h>

namespace kv {

class SettingsDocument {
public:
    /// The document of a file's text; nothing when the text is malformed: it
    /// holds a control character other than tab, CR and LF (a NUL byte would
    /// end SimpleIni's reading), or a line SimpleIni would drop on a rewrite (a line
    /// that is neither a comment, a [section], nor key=value; a repeated
    /// section header). Such a file is neither read nor rewritten, so no
    /// rewrite can lose a line of it.
    static std::optional<SettingsDocument> parse(std::string_view text);

    /// The value of the key's first occurrence.
    std::optional<std::string> firstValue(std::string_view key) const;

    /// Replaces the value where the key first stands (other occurrences of it
    /// in that section go), or adds it before any section.
    bool setFirstValue(std::string_view key, std::string_view value);

    /// The file's new text, with the line endings (LF or CRLF) and the UTF-8
    /// signature the original had.
    std::string text() const;

private:
    SettingsDocument();

    /// The section of the key's first occurrence.
    std::optional<std::string> firstSection(std::string_view key) const;

    std::unique_ptr<CSimpleIniA> ini_;  // SimpleIni cannot be moved or copied
    bool crlf_ = false;
    bool signature_ = false;
};

/// A key the file can hold: not empty, no control character, no "=", not
/// beginning with a comment mark or "[", no blank at either end.
bool isStorableKey(std::string_view key);

/// A value the file can hold on one line: no control character.
bool isStorableValue(std::string_view value);

}  // namespace kv
