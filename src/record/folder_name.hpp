#pragma once
// The rule for a data folder name that the user typed, in one place for the
// shell's folder steps and for the dialog that says why it refuses one.

#include <cstddef>
#include <optional>
#include <string_view>

namespace kv {

/// The longest folder name that a user may type.
inline constexpr std::size_t kMaxTypedFolderName = 40;

/// True for one plain folder name: not empty, at most 40 characters, not "."
/// or "..", no path separator, drive colon, wildcard, quote, redirection
/// character or control character, and no dot or blank at its end.
bool isPlainFolderName(std::string_view name);
/// Why a name is not one plain folder name, in words for the clerk; nothing
/// when it is one.
std::optional<std::string_view> folderNameProblem(std::string_view name);

}  // namespace kv
