#include "shell/launch/request_launches.hpp"

#include "shell/launch/launch_routines.hpp"
#include "shell/context/module_calls.hpp"
#include "shell/context/program_folder.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

/// The block afresh with the program folder: what the plain launches hand on.
void resetWithProgramFolder(WorkingRecord& record) {
    record.launch.reset();
    fillProgramFolder(record, record.launch.programFolder);
}

void launchAfterReset(Shell& shell, std::string_view name) {
    resetWithProgramFolder(shell.record);
    launchByName(shell, name);
}

/// The menu programs learn from the function code which of their entries the user chose.
void menuLaunchWithFunctionCode(Shell& shell, std::string_view name, AfterMenuLaunch after) {
    shell.record.programName.set(name);
    shell.record.launch.functionCode = shell.record.functionCode;
    menuLaunch(shell, after);
}

}  // namespace

void launchPickRun(Shell& shell) { launchAfterReset(shell, suite::kPickRun); }
void launchPostOut(Shell& shell) { launchAfterReset(shell, suite::kPostOut); }
void launchPostTot(Shell& shell) { launchAfterReset(shell, suite::kPostTot); }

void launchTransferMenu(Shell& shell) {
    LaunchBlock& launch = shell.record.launch;
    // No reset: the transfer menu sees what the last launch left, except that
    // its program folder is ours for the call only.
    launch.dataFolderPath.blank();
    const Text<100> savedProgramFolder = launch.programFolder;
    fillProgramFolder(shell.record, launch.programFolder);
    launch.masterFileName.set(kMasterFileName);
    menuLaunchWithFunctionCode(shell, suite::kTransferMenu, AfterMenuLaunch::Unload);
    launch.programFolder = savedProgramFolder;
}

void launchKv1kv2(Shell& shell) {
    resetWithProgramFolder(shell.record);
    shell.record.launch.masterFileName.set(kMasterFileName);
    menuLaunchWithFunctionCode(shell, suite::kKv1Kv2, AfterMenuLaunch::Unload);
}

void launchAuxMenu(Shell& shell) {
    if (shell.record.functionCode.view() != suite::kAuxMenuFunctionCode) {
        reportMenuFailure(shell, true);
        return;
    }
    resetWithProgramFolder(shell.record);
    shell.record.programName.set(suite::kAuxMenu);
    // Stays loaded: its second run finds the state that its first left.
    menuLaunch(shell, AfterMenuLaunch::KeepLoaded);
}

void launchPersonnel(Shell& shell) {
    if (!callOptional(shell, suite::kPersonnel, {})) reportMenuFailure(shell, false, suite::kPersonnel);
    shell.host.programs.unload(suite::kPersonnel);
}

}  // namespace kv
