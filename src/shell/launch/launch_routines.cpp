#include "shell/launch/launch_routines.hpp"

#include <algorithm>
#include <string>

#include "shell/context/module_calls.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

/// Calls the program of the program-name field with the launch block;
/// whether it was found. The name is copied: nothing may change it mid-call.
bool callNamedProgram(Shell& shell, const std::string& name) {
    return callOptional(shell, name, {&shell.record.launch});
}

void reportNotFound(Shell& shell) {
    WorkingRecord& record = shell.record;
    record.returnCode = 0;
    std::copy_n(record.programName.bytes, kNotFoundSlotWidth, record.notFoundText.bytes + kNotFoundSlot);
    record.errorReport.text = record.notFoundText;
    // The text names the program; the detail says where it was looked for.
    const std::string name(record.programName.trimmed());
    reportError(shell, suite::kProgramNotFound, "looked in " + shell.host.programs.searchedPlaces(name));
    record.goBack.set(true);
}

}  // namespace

void genericLaunch(Shell& shell) {
    const std::string name(shell.record.programName.trimmed());
    if (name.empty()) return;
    if (!callNamedProgram(shell, name)) reportNotFound(shell);
    shell.host.programs.unload(name);
}

void reportMenuFailure(Shell& shell, bool setGoBack, std::string_view missing) {
    shell.record.returnCode = 0;
    if (missing.empty())
        reportError(shell, suite::kMenuNotStarted);
    else
        reportError(shell, suite::kMenuNotStarted, notFoundNote(shell, missing));
    shell.record.programName.blank();
    if (setGoBack) shell.record.goBack.set(true);
}

void menuLaunch(Shell& shell, AfterMenuLaunch after) {
    const std::string name(shell.record.programName.trimmed());
    if (name.empty()) return;
    if (!callNamedProgram(shell, name)) {
        reportMenuFailure(shell, true, name);
        return;  // the name is blank now: nothing to unload
    }
    if (after == AfterMenuLaunch::Unload) shell.host.programs.unload(name);
}

void launchByName(Shell& shell, std::string_view name) {
    shell.record.programName.set(name);
    genericLaunch(shell);
}

}  // namespace kv
