#pragma once
// The endings a run cannot reach in its own code (a crash, a signal, the
// terminal gone) armed at its start, and what the last run's ending left for
// this one: a note in the user's cache folder, told once at the dialog's
// first turn (or on standard error where no dialog shows it) and then
// removed. Reading it is one small file: a start never waits for it.

#include <filesystem>
#include <optional>

#include "assembly/real_process.hpp"

namespace kv {

/// The note of how the last session ended, in the user's cache folder.
std::optional<std::filesystem::path> lastEndingFile(const KvVariables& variables);

/// Arms the crash ending, tells the endings where the trace and the note go,
/// and posts the last session's note, if one was left.
void armSessionEndings(RealProcess& process);

}  // namespace kv
