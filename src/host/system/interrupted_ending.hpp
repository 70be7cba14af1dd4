#pragma once
// How the run ends when a launched program is interrupted (Ctrl+C, a kill)
// and has no handler of its own: as a console program would, by the signal,
// but with the terminal left clean (its normal modes back, the screen
// cleared) and one line that says what happened. The terminal dialog arms
// it for C programs; the COBOL run-time's own ending (which closes the
// programs' files) is put in front of it once that run-time has started.
// POSIX systems: on Windows the console ends its programs itself, and only
// chainCobolInterruptions is defined there (it does nothing). Defined in
// posix/interrupted_ending.cpp and windows/interrupted_ending.cpp.

namespace kv {

/// Remembers the terminal's normal modes (standard input's, now), before any
/// screen changes them.
void rememberNormalModes();

/// The text that clears the terminal (its terminfo "clear"); none when not known.
void rememberClearText(const char* clear);

/// Ends the process by `signal` with its default action, the terminal clean
/// and the line written first. Only async-signal-safe calls: a signal
/// handler runs it.
[[noreturn]] void endInterrupted(int signal);

/// Chains the COBOL run-time's handlers for interrupt, quit, hang-up and
/// terminate to the clean ending: the run-time still ends its screen and
/// closes its programs' files, its own message is left out, and the run
/// ends with the terminal clean. `registerLast` is the run-time's
/// cob_reg_sighnd, which names a function it calls last.
void chainCobolInterruptions(void (*registerLast)(void (*)(int)));

}  // namespace kv
