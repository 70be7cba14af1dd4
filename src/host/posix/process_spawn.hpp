#pragma once
// Starting a program with its arguments, straight through posix_spawnp (no
// shell), with the shell's environment.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace kv {

/// Starts words[0], found through PATH when it holds no slash, with words as
/// its arguments. Ignored signals and the signal mask are reset to their
/// defaults; a detached program reads from /dev/null and writes to it, so
/// that it never takes the dialog's keys nor writes over the dialog's screen.
/// Nothing when it could not be started.
std::optional<pid_t> spawnProgram(const std::vector<std::string>& words, bool detached);

/// Waits until the process has ended, and reaps it.
void waitForExit(pid_t process);

/// Reaps the process when it has ended: its exit status (128 and the
/// signal's number for one a signal ended, 0 when it is not ours to wait
/// for); nothing while it runs.
std::optional<int> reapIfEnded(pid_t process);

}  // namespace kv
