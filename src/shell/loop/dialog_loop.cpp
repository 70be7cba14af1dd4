#include "shell/loop/dialog_loop.hpp"

#include <string>

#include "shell/loop/dispatch_table.hpp"
#include "shell/context/gone_terminal.hpp"
#include "shell/context/module_calls.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

/// Copies digits setting the bits 0x30 in each, so that a blank becomes "0".
void copyWithDigitBits(const Digits<4>& from, Digits<4>& to) {
    for (std::size_t i = 0; i < 4; ++i) to.bytes[i] = static_cast<char>(from.bytes[i] | 0x30);
}

/// The dialog failure: the code on the console, one character read, shutdown.
void reportDialogFailure(Shell& shell) {
    const std::uint64_t code = shell.record.control.dialogErrorCode.value();
    Digits<4> number;
    number.setValue(code);
    shell.host.console.writeAt(24, 1, "Dialog System Error = " + std::string(number.view()));
    shell.record.reply = shell.host.console.readChar();
}

}  // namespace

void dispatchReset(Shell& shell) {
    shell.record.functionCode.zero();
    copyWithDigitBits(shell.record.functionCode, shell.record.data.functionCode);
    shell.record.goBack.lower();
}

bool handleDialogReturn(Shell& shell) {
    WorkingRecord& record = shell.record;
    if (record.control.dialogErrorCode.value() != 0) {
        reportDialogFailure(shell);
        return false;
    }
    copyWithDigitBits(record.data.functionCode, record.functionCode);
    record.errorReport.code.bytes[0] = '0';
    switch (dispatchRequest(shell)) {
        case Then::Leave:
            return false;
        case Then::Reset:
            dispatchReset(shell);
            break;
        case Then::Back:
            break;
    }
    return true;
}

void runDialogLoop(Shell& shell) {
    for (;;) {
        shell.record.goBack.lower();
        if (!callRequired(shell, suite::kDialog, {&shell.record.control, &shell.record.data})) {
            shell.host.console.diagnostic("kvshell: the dialog run-time dsgrun cannot be found; stopping.");
            shell.record.returnCode = kDialogMissingExitCode;
            return;
        }
        // A dialog whose terminal went away fails, and nobody would read its error.
        if (stoppedForGoneTerminal(shell, suite::kDialog)) return;
        if (!handleDialogReturn(shell) || stoppedForGoneTerminal(shell, "the request")) return;
    }
}

}  // namespace kv
