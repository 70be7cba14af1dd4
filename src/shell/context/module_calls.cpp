/*
 * Calls suite programs by name with a list of record blocks and puts the result into the shared
 * return code. The required, unloading and optional forms share one lookup, and error reports and
 * messages go through the unloading form. So showing a message or an error also replaces the
 * return code with that program's result, or with 0 when it is missing.
 */
#include "shell/context/module_calls.hpp"

#include <string>
#include <vector>

#include "record/field_writer.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

CallOutcome callByName(Shell& shell, std::string_view name, std::initializer_list<void*> blocks) {
    const std::vector<void*> list(blocks);
    return shell.host.programs.call(name, BlockList(list.data(), list.size()));
}

}  // namespace

std::string notFoundNote(Shell& shell, std::string_view name) {
    return "program \"" + std::string(name) + "\" not found; looked in " +
           shell.host.programs.searchedPlaces(name);
}

bool callRequired(Shell& shell, std::string_view name, std::initializer_list<void*> blocks) {
    const CallOutcome outcome = callByName(shell, name, blocks);
    shell.record.returnCode = outcome.found ? outcome.value : 0;
    if (!outcome.found) {
        shell.host.console.note(notFoundNote(shell, name));
    }
    return outcome.found;
}

void callAndUnload(Shell& shell, std::string_view name, std::initializer_list<void*> blocks) {
    callRequired(shell, name, blocks);
    // Runs after a failed lookup too, since the result of the call is not looked at.
    shell.host.programs.unload(name);
}

bool callOptional(Shell& shell, std::string_view name, std::initializer_list<void*> blocks) {
    const CallOutcome outcome = callByName(shell, name, blocks);
    shell.record.returnCode = outcome.found ? outcome.value : 0;
    return outcome.found;
}

void reportError(Shell& shell, std::string_view code) {
    // The code must hold at least three characters; any beyond the third are ignored.
    shell.record.errorReport.code.bytes[0] = code[0];
    shell.record.errorReport.code.bytes[1] = code[1];
    shell.record.errorReport.code.bytes[2] = code[2];
    callAndUnload(shell, suite::kErrorReport, {&shell.record.errorReport});
}

void reportError(Shell& shell, std::string_view code, std::string_view detail) {
    // Set before the call because errnote reads it while running, and cleared after it so that a
    // later report without detail does not show it.
    shell.host.failureDetail.set(detail);
    reportError(shell, code);
    shell.host.failureDetail.clear();
}

void showMessage(Shell& shell, std::initializer_list<std::string_view> pieces) {
    MessagePanelBlock& panel = shell.record.messagePanel;
    panel.reset();
    FieldWriter writer(panel.text);
    for (std::string_view piece : pieces) writer.append(piece);
    callAndUnload(shell, suite::kMessagePanel, {&panel});
}

}  // namespace kv
