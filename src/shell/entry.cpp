/*
 * Runs the shell from first load to exit code. Modules are loaded and called before start-up,
 * start-up fills the blocks the dialog needs, and the loop then runs until it ends; the record
 * carries all state between these stages.
 */
#include "shell/entry.hpp"

#include <string_view>

#include "shell/dialog_loop.hpp"
#include "context/module_calls.hpp"
#include "context/shell.hpp"
#include "shell/startup.hpp"
#include "record/suite_names.hpp"

namespace kv {

void preloadModules(Shell& shell) {
    // Handles are stored without gaps in table order, so the handle array needs room for every
    // preloaded entry.
    std::size_t handle = 0;
    for (const suite::SuiteName& library : suite::kSuiteNames)
        if (library.kind == suite::SuiteName::Kind::PreloadedLibrary)
            shell.record.moduleHandles[handle++] = shell.host.programs.loadLibrary(library.name);
    for (const suite::SuiteName& library : suite::kSuiteNames) {
        if (library.kind != suite::SuiteName::Kind::CalledLibrary) continue;
        if (library.need == suite::SuiteName::Need::Optional)
            callOptional(shell, library.name, {});
        else
            callRequired(shell, library.name, {});
    }
}

int runShell(Host& host, WorkingRecord& record) {
    Shell shell{record, host};
    preloadModules(shell);
    startUp(shell);
    runDialogLoop(shell);
    host.programs.unload(suite::kSettingsReader);
    // The last write to this field decides the exit code, normally the final dialog call.
    return record.returnCode;
}

}  // namespace kv
