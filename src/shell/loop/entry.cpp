/*
 * Runs the shell from the first module load to the exit code. The suite's libraries are loaded and
 * called first, and a missing required one is noted without stopping the start. Then come the
 * start-up and the dialog loop, and the settings reader is unloaded last. The exit code is
 * whatever return code the record then holds.
 */
#include "shell/loop/entry.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "shell/loop/dialog_loop.hpp"
#include "shell/context/module_calls.hpp"
#include "shell/context/shell.hpp"
#include "shell/loop/startup.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

/// One note for every start library that is missing: with KV_PATH wrong they
/// all are, and the clerk reads one note rather than a dozen.
void noteMissingLibraries(Shell& shell, const std::vector<std::string_view>& missing) {
    if (missing.empty()) return;
    std::string names;
    for (std::string_view name : missing) names += (names.empty() ? "" : ", ") + std::string(name);
    shell.host.console.note("start " + std::string(missing.size() == 1 ? "library" : "libraries") +
                            " not found: " + names + "; looked in " +
                            shell.host.programs.searchedPlaces(missing.front()));
}

}  // namespace

// Goes over the list twice so that all loads come before the first call; missing names are
// gathered from both passes for one note.
void preloadModules(Shell& shell) {
    std::vector<std::string_view> missing;
    std::size_t handle = 0;
    for (const suite::SuiteName& library : suite::kSuiteNames) {
        if (library.kind != suite::SuiteName::Kind::PreloadedLibrary) continue;
        shell.record.moduleHandles[handle] = shell.host.programs.loadLibrary(library.name);
        // The index moves on after a failed load too, so a handle of 0 keeps the missing library's
        // place.
        if (shell.record.moduleHandles[handle++] == 0) missing.push_back(library.name);
    }
    for (const suite::SuiteName& library : suite::kSuiteNames) {
        if (library.kind != suite::SuiteName::Kind::CalledLibrary) continue;
        const bool found = callOptional(shell, library.name, {});
        if (!found && library.need != suite::SuiteName::Need::Optional) missing.push_back(library.name);
    }
    noteMissingLibraries(shell, missing);
}

int runShell(Host& host, WorkingRecord& record) {
    Shell shell{record, host};
    preloadModules(shell);
    startUp(shell);
    runDialogLoop(shell);
    host.programs.unload(suite::kSettingsReader);
    return record.returnCode;
}

}  // namespace kv
