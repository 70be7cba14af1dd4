#pragma once
// The path of one data folder below the program folder, plain or in double
// quotes (the rule for a typed folder name is record/folder_name.hpp).

#include <string_view>

#include "record/folder_name.hpp"
#include "record/working_record.hpp"

namespace kv {

enum class Quoting { Plain, Quoted };

struct FolderPath {
    Text<100> text;  ///< blank-padded
    bool whole;      ///< false when the field cut it (for the quoted form: no closing quote)
};

/// The program folder text, "\" and the folder name up to its first pair of
/// blanks, built from the first position of a blank 100-character field; the
/// quoted form encloses it in double quotes (the closing one only if it fits).
FolderPath folderPath(const WorkingRecord& record, std::string_view folderName, Quoting quoting);

}  // namespace kv
