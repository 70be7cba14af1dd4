#include "builtins/services/settings_file/settings_file.hpp"

#include <fstream>
#include <system_error>

#include "host/system/system_text.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// A name that stays inside its folder.
bool isPlainName(std::string_view name) {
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
    return *folder / hostPath(spellings.empty() ? std::string(name) : spellings.front());
}

SettingsFileText readSettingsFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {SettingsFileText::State::Missing, {}};
    if (error || status.type() != fs::file_type::regular) return {};
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kMaxSettingsFileSize) return {};
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(text.size()))) return {};
    return {SettingsFileText::State::Read, decodeSettingsText(text)};
}

}  // namespace kv
