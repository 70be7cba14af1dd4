#pragma once
// Replacing a file's content atomically: a temporary file in the same folder
// is written, flushed to disk (unless asked not to) and renamed over the old one, so that a reader
// sees either the old file or the new one, and any failure leaves the old one
// as it was and no temporary file behind.

#include <filesystem>
#include <string>
#include <string_view>

#include "host/file_problem.hpp"
#include "host/file_steps.hpp"

namespace kv {

/// Whether the new content reaches the disk before it takes the old one's
/// place. A settings file's must; a cache's need not wait for the disk, as a
/// record that a crash damaged counts as none.
enum class Durability { Flushed, NotFlushed };

/// Gives target the content: None when it was replaced (or created), else
/// why not.
FileProblem replaceFile(const std::filesystem::path& target, std::string_view content, FileSteps& steps,
                        Durability durability = Durability::Flushed);

/// The name template of target's temporary files: "." + its name + "." and
/// six characters that the system chooses (".KV2WIN.INI.a1B2c3").
std::string temporaryFileTemplate(const std::filesystem::path& target);

/// Removes the temporary files of target that replacements killed before
/// they ended left beside it: names of that template only. Only for a caller
/// that holds the lock every replacement of target takes, so that no
/// replacement under way loses its file.
void removeLeftoverTemporaryFiles(const std::filesystem::path& target, FileSteps& steps);

}  // namespace kv
