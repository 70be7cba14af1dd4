#pragma once
// The path of one data folder below the program folder, plain or in double
// quotes, and the rule for a folder name that the user typed.

#include <cstddef>
#include <optional>
#include <string_view>

#include "record/working_record.hpp"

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

enum class Quoting { Plain, Quoted };

struct FolderPath {
    Text<100> text;   ///< blank-padded
    bool whole;       ///< false when the field cut it (for the quoted form: no closing quote)
};

/// The program folder text, "\" and the folder name up to its first pair of
/// blanks, built from the first position of a blank 100-character field; the
/// quoted form encloses it in double quotes (the closing one only if it fits).
FolderPath folderPath(const WorkingRecord& record, std::string_view folderName, Quoting quoting);

}  // namespace kv
