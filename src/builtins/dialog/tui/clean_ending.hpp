#pragma once
// How the run ends when a launched program is interrupted (Ctrl+C, a kill)
// and has no handler of its own: as a console program would, but with the
// terminal left clean and one line that says so (host/system/interrupted_ending.hpp).

#include "builtins/dialog/tui/signal_dispositions.hpp"

namespace kv::tui {

/// Remembers the terminal's normal modes (standard input's, now) and puts
/// the clean ending in place of every default disposition of `outside`.
void armCleanEnding(SignalDispositions& outside);

}  // namespace kv::tui
