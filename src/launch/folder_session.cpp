#include "launch/folder_session.hpp"

#include "launch/launch_routines.hpp"

namespace kv {

std::string_view fullMainProgram(const LaunchBlock&) { return "payroll"; }

std::string_view mainProgramForAccessLevel(const LaunchBlock& launch) {
    // A level that is not a digit is not 9.
    return launch.accessLevel.is(9) ? "limited" : "payroll";
}

void runFolderSession(Shell& shell, MainProgramChoice mainProgram) {
    WorkingRecord& record = shell.record;
    // A function code that is not digits is not 0: the chain stops as on refusal.
    if (record.launch.functionCode.is(0)) {
        launchByName(shell, "usebegin");
        if (record.goBack.raised()) return;
        if (record.launch.functionCode.is(0)) record.folderOpen.set(true);
    }
    if (record.launch.functionCode.is(0)) {
        launchByName(shell, mainProgram(record.launch));
        if (record.goBack.raised()) return;
    }
    if (record.folderOpen.raised()) launchByName(shell, "useend");
}

}  // namespace kv
