#pragma once
// How the run ends when a launched program is interrupted (Ctrl+C, a kill)
// and has no handler of its own: as a console program would, but with the
// terminal left clean and one line that says so (host/posix/interrupted_ending.hpp);
// and how it ends on a terminate signal or a hang-up while the dialog is up.

#include "builtins/dialog/terminal/signal_dispositions.hpp"

namespace kv::dialog {

/// Remembers the terminal's normal modes (standard input's, now) and puts
/// the clean ending in place of every default disposition of `outside`.
void armCleanEnding(SignalDispositions& outside);

/// Puts the dialog's own ending (the terminal clean, "kvshell: ended by
/// SIGTERM") in force now for a terminate signal and a hang-up, each unless
/// it was ignored `outside` (a start that ignores hang-ups keeps ignoring them).
void armDialogEnding(const SignalDispositions& outside);

}  // namespace kv::dialog
