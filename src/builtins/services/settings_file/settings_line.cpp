/*
 * Classifies one line by loading it into a SimpleIni parser of its own and looking at which
 * sections and keys came out. Blanks are stripped once before parsing and again from each name and
 * value found, since the parser leaves some of them.
 */
#include "builtins/services/settings_file/settings_line.hpp"

#include <SimpleIni.h>

namespace kv {

namespace {

constexpr std::string_view kSettingsBlanks = " \t\v\f";

}  // namespace

std::string_view withoutSettingsBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSettingsBlanks);
    if (first == std::string_view::npos) return {};
    // For " \tab\f" first is 2 and the last kept character is at 3, so two characters remain.
    return text.substr(first, text.find_last_not_of(kSettingsBlanks) - first + 1);
}

SettingsLine readSettingsLine(std::string_view line) {
    CSimpleIniA ini;  // multi-line values stay off: the line is all it sees
    // This has to come before parsing: a vertical tab ahead of ";" or "[" would otherwise hide the
    // comment or header from SimpleIni.
    line = withoutSettingsBlanks(line);
    if (line.empty() || ini.LoadData(line.data(), line.size()) < 0) return {};
    CSimpleIniA::TNamesDepend sections;
    ini.GetAllSections(sections);
    if (sections.empty()) return {};
    // One line holds one entry: a section header with no key, or a key
    // before any section.
    const char* section = sections.front().pItem;
    CSimpleIniA::TNamesDepend keys;
    ini.GetAllKeys(section, keys);
    if (keys.empty()) return {SettingsLine::Kind::Section, std::string(withoutSettingsBlanks(section)), {}};
    const char* key = keys.front().pItem;
    // SimpleIni hands out pointers into its own storage, so names and value are copied into
    // strings before ini goes away.
    return {SettingsLine::Kind::Setting, std::string(withoutSettingsBlanks(key)),
            std::string(withoutSettingsBlanks(ini.GetValue(section, key, "")))};
}

bool sameSettingsName(std::string_view left, std::string_view right) {
    const std::string leftName(left);
    const std::string rightName(right);
    const CSimpleIniA::Entry leftEntry(leftName.c_str());
    const CSimpleIniA::Entry rightEntry(rightName.c_str());
    const CSimpleIniA::Entry::KeyOrder less;
    // SimpleIni offers an order, not an equality: two names are the same when neither comes before
    // the other.
    return !less(leftEntry, rightEntry) && !less(rightEntry, leftEntry);
}

}  // namespace kv
