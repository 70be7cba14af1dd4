#pragma once
// The COBOL run-time's ending on an interruption (Ctrl+C, a kill), chained
// to the shell's clean ending of the terminal. POSIX systems only: on
// Windows the console ends its programs itself.

namespace kv {

/// Chains the COBOL run-time's handlers for interrupt, quit, hang-up and
/// terminate to the clean ending: the run-time still ends its screen and
/// closes its programs' files, its own message is left out, and the run
/// ends with the terminal clean. `registerLast` is the run-time's
/// cob_reg_sighnd, which names a function it calls last.
void chainCobolInterruptions(void (*registerLast)(void (*)(int)));

}  // namespace kv
