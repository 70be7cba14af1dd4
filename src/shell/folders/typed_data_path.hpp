#pragma once
// The data path as the clerk typed it, made into the one form that the
// settings value holds and that every later start reads back as the same
// folder: an absolute path (D:\FOLDER or \\SERVER\SHARE\FOLDER), no blanks
// around it, one backslash between parts (a slash counts as one), no
// trailing backslash, not a drive root (the next start would read D:\ back
// as D:\D:\), no . or .. parts, no folder name that ends with a blank or a
// dot, no second colon, no two blanks in a row, and short enough for the
// settings value.

#include <optional>
#include <string>
#include <string_view>

#include "record/settings_file_blocks.hpp"

namespace kv {

/// The most characters the settings value holds.
inline constexpr std::size_t kMaxDataPath = SettingsRequestBlock::kValueWidth;

struct TypedDataPath {
    std::string path;                    ///< the path to check and store
    std::optional<std::string> refusal;  ///< why it cannot be stored, for the message panel
};

/// The data path field (blank-padded) as the path to store, or the refusal.
TypedDataPath readTypedDataPath(std::string_view field);

/// The part of an accepted path that must be reachable: "D:\" or
/// "\\SERVER\SHARE".
std::string_view pathRoot(std::string_view path);

}  // namespace kv
