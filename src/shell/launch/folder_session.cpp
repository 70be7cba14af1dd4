#include "shell/launch/folder_session.hpp"

#include "shell/context/gone_terminal.hpp"
#include "shell/launch/launch_routines.hpp"
#include "record/field_writer.hpp"
#include "record/suite_names.hpp"

namespace kv {

std::string_view fullMainProgram(const LaunchBlock&) { return suite::kFullMainProgram; }

std::string_view mainProgramForAccessLevel(const LaunchBlock& launch) {
    // A level that is not a digit is not 9.
    return launch.accessLevel.is(9) ? suite::kLimitedMainProgram : suite::kFullMainProgram;
}

void runFolderSession(Shell& shell, MainProgramChoice mainProgram) {
    WorkingRecord& record = shell.record;
    // A function code that is not digits is not 0: the chain stops as on refusal.
    if (record.launch.functionCode.is(0)) {
        launchByName(shell, suite::kUseBegin);
        if (stoppedForGoneTerminal(shell, suite::kUseBegin) || record.goBack.raised()) return;
        if (record.launch.functionCode.is(0)) {
            record.folderOpen.set(true);
            shell.host.programs.folderInUse(upToDoubleBlank(record.selectedFolderName.view()));
        }
    }
    if (record.launch.functionCode.is(0)) {
        const std::string_view program = mainProgram(record.launch);
        launchByName(shell, program);
        if (stoppedForGoneTerminal(shell, program) || record.goBack.raised()) return;
    }
    if (record.folderOpen.raised()) {
        launchByName(shell, suite::kUseEnd);
        shell.host.programs.folderInUse("");
    }
}

}  // namespace kv
