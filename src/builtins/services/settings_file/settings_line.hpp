#pragma once
// One line of a settings file as SimpleIni reads it.
//
// SimpleIni is handed one line at a time, so that every entry it finds keeps
// its place in the file: a rewrite can then change that line and no other.
// Handed a whole file, it would give the entries but not where they stand.
//
// Around a key, a value and a section's name the platform's profile reader
// strips vertical tabs and form feeds as well as blanks and tabs; SimpleIni
// strips only the latter, so the rest is stripped here.

#include <string>
#include <string_view>

namespace kv {

struct SettingsLine {
    enum class Kind {
        Other,    ///< blank, a comment, or a line SimpleIni skips (no "=", "[" without "]")
        Section,  ///< a section header
        Setting,  ///< key=value
    };
    Kind kind = Kind::Other;
    std::string key;  ///< a setting's key or a section's name as the line spells it, without blanks around it
    std::string value;  ///< a setting's value as it stands, quotes kept, blanks around it not
};

SettingsLine readSettingsLine(std::string_view line);

/// The text without blanks, tabs, vertical tabs and form feeds at its ends.
std::string_view withoutSettingsBlanks(std::string_view text);

/// Two key names compared as SimpleIni compares them: without regard to case.
bool sameSettingsName(std::string_view left, std::string_view right);

}  // namespace kv
