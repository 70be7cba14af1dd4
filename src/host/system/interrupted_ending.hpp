#pragma once
// How the run ends when a program that the COBOL run-time runs is
// interrupted (Ctrl+C, a kill): on POSIX systems as a console program would,
// by the signal, but with the terminal left clean and one line that says
// what happened (posix/interrupted_ending.hpp, which the terminal dialog
// arms for C programs and for its own ending); on Windows the console ends
// its programs itself, and nothing is chained. Defined in
// posix/interrupted_ending.cpp and windows/interrupted_ending.cpp.

namespace kv {

/// Chains the COBOL run-time's handlers for interrupt, quit, hang-up and
/// terminate to the clean ending: the run-time still ends its screen and
/// closes its programs' files, its own message is left out, and the run
/// ends with the terminal clean. A fault signal that the run-time caught
/// (its message kept) ends as a crash (crash_ending.hpp). `registerLast` is
/// the run-time's cob_reg_sighnd, which names a function it calls last.
void chainCobolInterruptions(void (*registerLast)(void (*)(int)));

}  // namespace kv
