#pragma once
// The text of a settings file: reading a key's first value, and changing it
// as Windows' profile writer does, in its own line alone, so that a file a
// site keeps by hand comes back byte for byte but for that value.
//
// Every line is read as SimpleIni reads it (settings_line.hpp). A line that
// is neither a section header nor a setting is passed over, whatever it
// holds. readcfg is asked for a key, not a section, so every section counts:
// the key's first setting in the file is the one read and rewritten. As the
// platform's profile functions (through which the suite's other programs read
// the same file) a repeated section is its first part alone: settings in a
// later part of it (section names compared without regard to case; the part
// before any section is the section without a name) are passed over.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class SettingsDocument {
public:
    explicit SettingsDocument(std::string_view text);

    /// The value of the key's first setting, its surrounding quotes removed.
    std::optional<std::string> firstValue(std::string_view key) const;

    /// Replaces the value of the key's first setting, in quotes only where it
    /// needs them, or adds the key after the last setting before any section
    /// (at the top when there is none). False, and the text unchanged, for a
    /// key or value the file cannot hold.
    bool setFirstValue(std::string_view key, std::string_view value);

    /// The file's text: every byte as it was, but for the one setting.
    const std::string& text() const { return text_; }

private:
    struct Setting {
        std::string key;
        std::string value;                      ///< as SimpleIni read it, quotes kept
        std::optional<std::size_t> valueStart;  ///< where that value stands in the text
        std::size_t lineEnd = 0;                ///< after the line's content
        std::size_t endingSize = 0;             ///< of the line's ending
        bool beforeSections = false;
    };

    const Setting* firstSetting(std::string_view key) const;
    /// The text with the key's line added where a missing key goes.
    std::string withNewLine(const std::string& line) const;

    std::string text_;
    std::vector<Setting> settings_;
    std::size_t top_ = 0;  ///< after a UTF-8 signature
    std::string ending_;   ///< of the file's first ended line; LF when none
};

}  // namespace kv
