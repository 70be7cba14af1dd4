/*
 * Finds the host path of the file a block names, then reads and decodes that file. The first step
 * answers nothing only for a bad name or an unmapped folder; whether the file exists shows in the
 * state the second step returns.
 */
#include "builtins/services/settings_file/settings_file.hpp"

#include "host/system/whole_file.hpp"

#include "host/system/system_text.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// A name that stays inside its folder.
bool isPlainName(std::string_view name) {
    // The length 3 makes the NUL part of the set searched for; without it the set would end before
    // the NUL.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("\\/\0", 3)) == std::string_view::npos;
}

}  // namespace

std::optional<fs::path> settingsFilePath(const SettingsFileBlock& block, const PathMapper& paths,
                                         FolderListings& folders) {
    const std::string_view given = block.fileName.trimmed();
    const std::string_view name = given.empty() ? suite::kDefaultSettingsFile : given;
    if (!isPlainName(name)) return std::nullopt;
    const std::optional<fs::path> folder = paths.toHost(block.folder.trimmed());
    if (!folder) return std::nullopt;
    const std::vector<std::string> spellings = folders.spellings(*folder, name);
    // With no match on disk the name is used as given, so a path still comes back for a file that
    // does not exist, and reading it can report Missing.
    return *folder / hostPath(spellings.empty() ? std::string(name) : spellings.front());
}

SettingsFileText readSettingsFile(const fs::path& path) {
    const WholeFile file = readWholeFile(path, kMaxSettingsFileSize);
    switch (file.state) {
        case WholeFile::State::Read:
            return {SettingsFileText::State::Read, decodeSettingsText(file.bytes)};
        case WholeFile::State::Missing:
            return {SettingsFileText::State::Missing, {}};
        case WholeFile::State::Unreadable:
            break;
    }
    // The default state is Unreadable, so this answer carries it with empty content.
    return {};
}

}  // namespace kv
