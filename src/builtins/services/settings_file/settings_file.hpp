#pragma once
// Which settings file a settings file block names, and reading it whole.
// Shared by readcfg and readkv2 so that both always find the same file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/lookup/folder_listings.hpp"
#include "host/paths/path_mapper.hpp"
#include "builtins/services/settings_file/settings_encoding.hpp"
#include "record/settings_file_blocks.hpp"
#include "record/suite_names.hpp"

namespace kv {

/// Settings files are small; a larger file is not one of ours.
inline constexpr std::size_t kMaxSettingsFileSize = 1 << 20;

/// The host path of the file the block names: its folder (a Windows path)
/// through the drive mapping, then its file name (blank: KV2WIN.INI) matched
/// without regard to case. When several names differ only in case, the first
/// in byte order is taken, so every spelling of the name finds the same file.
/// Nothing when the folder cannot be mapped or the name is not a plain name.
/// The name is looked up through `folders`, which keeps its answer.
std::optional<std::filesystem::path> settingsFilePath(const SettingsFileBlock& block, const PathMapper& paths,
                                                      FolderListings& folders);

struct SettingsFileText {
    enum class State { Read, Missing, Unreadable };
    State state = State::Unreadable;
    SettingsText content;  ///< the file's lines and encoding
};

/// The file's text. Unreadable also covers a directory, a special file and a
/// file larger than kMaxSettingsFileSize.
SettingsFileText readSettingsFile(const std::filesystem::path& path);

}  // namespace kv
