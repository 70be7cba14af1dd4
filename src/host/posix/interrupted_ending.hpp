#pragma once
// How the run ends on POSIX systems when a launched program is interrupted
// (Ctrl+C, a kill) and has no handler of its own: as a console program
// would, by the signal, but with the terminal left clean (its normal modes
// back, the screen cleared) and one line that says what happened, also in
// the trace, and a note for the next start (ending_facts.hpp). The terminal
// dialog, built on POSIX systems alone, arms it for C programs, and its own
// ending for a hang-up or a terminate signal while it is up; the COBOL
// run-time's own ending is put in front of it once that run-time has started
// (system/interrupted_ending.hpp). Windows has no such ending: its console
// ends its programs itself. Only async-signal-safe calls, as everything here.

#include "host/system/interrupted_ending.hpp"

namespace kv {

/// Remembers the terminal's normal modes (standard input's, now), before any
/// screen changes them.
void rememberNormalModes();

/// The text that clears the terminal (its terminfo "clear"); none when not known.
void rememberClearText(const char* clear);
/// The texts that end a full screen on the terminal (terminfo "rmcup",
/// "sgr0", "cnorm": the normal screen back, plain letters, the cursor shown);
/// null or terminfo's absent capability for each that it does not have.
void rememberScreenEndText(const char* normalScreen, const char* plainLetters, const char* cursorShown);

/// The terminal in its normal modes, off a full screen, and the next line on
/// a line of its own: on a cleared screen when `clear`, else below what the
/// screen shows.
void restoreTerminalForEnding(bool clear);

/// Ends the process by `signal` with its default action (or, for a signal
/// whose default is not to end it, exit status 128 + its number).
[[noreturn]] void endBySignal(int signal);

/// Ends the process by `signal` with its default action, the terminal clean
/// and the line written first. A signal handler runs it.
[[noreturn]] void endInterrupted(int signal);

/// The ending of a hang-up or a terminate signal while the terminal dialog
/// is up: the terminal clean, "kvshell: ended by SIGTERM" (or SIGHUP), the
/// process ended by the signal.
[[noreturn]] void endWithDialogUp(int signal);

}  // namespace kv
