/*
 * Turns a vanished terminal into a lasting stop in the working record, which callers can test
 * after each program.
 */
#include "shell/context/gone_terminal.hpp"

#include <string>

namespace kv {

bool stoppedForGoneTerminal(Shell& shell, std::string_view after) {
    WorkingRecord& record = shell.record;
    // Once set, the flag answers alone, so a later call neither writes a second ending nor sets
    // the return code again.
    if (record.terminalGone) return true;
    if (!shell.host.console.gone()) return false;
    record.terminalGone = true;
    record.returnCode = kTerminalGoneExitCode;
    shell.host.programs.recordEnding("the terminal is gone after " + std::string(after) +
                                         ": no further program starts; kvshell ends (exit status " +
                                         std::to_string(kTerminalGoneExitCode) + ")",
                                     "ended when its terminal was gone after " + std::string(after));
    return true;
}

}  // namespace kv
