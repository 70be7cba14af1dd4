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

/// Why a typed name (the field without its trailing blanks) would act on
/// another folder than the one named: a leading blank or two blanks in a row
/// (the shell takes a name up to its first pair of blanks), then the plain
/// name rule. For Remove.
std::optional<std::string_view> typedFolderNameProblem(std::string_view typed);

/// Why a typed name cannot become a new data folder that the list shows
/// under that very name: the rule above, then no Windows device name (CON,
/// NUL, COM1, ..., also with an extension: a site's data moves between the
/// systems) and no dot (the list shows only names without one). For New.
std::optional<std::string_view> newFolderNameProblem(std::string_view typed);

}  // namespace kv
