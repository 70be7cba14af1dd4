/*
 * Carries out creation, set-up, removal and sign-on for one data folder by filling the shared
 * launch block and starting the suite's programs by name. Creation and removal check the typed
 * name before they act, while set-up relies on createFolder having accepted the same name and
 * sign-on on the caller having filled selectedFolderName. Programs answer in the function code of
 * the launch block, and go-back tells the caller that a step failed. After new-set and usecheck a
 * vanished terminal is looked for first, since no further program may start then.
 */
#include "shell/folders/folder_steps.hpp"

#include <optional>
#include <string>

#include "shell/context/gone_terminal.hpp"
#include "shell/folders/folder_path.hpp"
#include "shell/launch/folder_session.hpp"
#include "shell/launch/launch_routines.hpp"
#include "record/field_writer.hpp"
#include "shell/context/module_calls.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

constexpr std::string_view kSupervisor = "SUPERVISOR";

using NameRule = std::optional<std::string_view> (*)(std::string_view typed);

/// The path of the folder the user typed, or why there is none: the name
/// breaks `rule`, or its path would be cut.
struct TypedFolder {
    // Set only when the name passed the rule and its path fits; otherwise `problem` holds the
    // reason, as a view of text that must outlive this result.
    std::optional<Text<100>> path;
    std::string_view problem;
};

// The padding is removed before the rule sees the name, but leading blanks stay so that the rule
// can refuse them. The rule must come before folderPath, which stops at the first pair of blanks:
// "JAN  2026" would otherwise quietly become the path of a folder "JAN".
TypedFolder typedFolderPath(const WorkingRecord& record, Quoting quoting, NameRule rule) {
    const std::string_view typed = withoutTrailingBlanks(record.data.folderName.view());
    if (const auto problem = rule(typed)) return {std::nullopt, *problem};
    FolderPath path = folderPath(record, typed, quoting);
    if (!path.whole) return {std::nullopt, "The data path and the folder name together are too long."};
    return {path.text, {}};
}

}  // namespace

void createFolder(Shell& shell) {
    WorkingRecord& record = shell.record;
    record.goBack.lower();
    const TypedFolder folder = typedFolderPath(record, Quoting::Quoted, newFolderNameProblem);
    if (!folder.path) {
        reportError(shell, suite::kFolderUnreadableOrNotCreated, folder.problem);
        record.goBack.set(true);
        return;
    }
    // Written only after the checks, so a refused name leaves the previous path in the record.
    record.newFolderPath = *folder.path;
    record.creationStatus.setValue(shell.host.files.makeDirectory(record.newFolderPath.view()));
    if (record.creationStatus.value() != 0) {
        reportError(shell, suite::kFolderUnreadableOrNotCreated);
        record.goBack.set(true);
    }
}

// Takes the name from the typed field again and does not look at the path's `whole` flag, so
// createFolder must have accepted that same name first.
void setUpFolder(Shell& shell) {
    WorkingRecord& record = shell.record;
    LaunchBlock& launch = record.launch;
    record.folderOpen.lower();
    record.selectedFolderName = record.data.folderName;

    launch.secondUser.blank();
    launch.userName.set(kSupervisor);
    launch.accessLevel.setValue(1);
    launch.dataFolderPath = folderPath(record, record.selectedFolderName.view(), Quoting::Quoted).text;
    launch.dataFolderName = record.selectedFolderName;
    launch.masterFileName.set(kMasterFileName);
    launch.functionCode.zero();
    // A current year of "25" gives "0025". Only new-set gets it: the field is zeroed again before
    // the session starts.
    FieldWriter(launch.yearField.bytes, launch.yearField.size)
        .append("00")
        .append(record.data.currentYear.view());

    launchByName(shell, suite::kNewSet);
    if (stoppedForGoneTerminal(shell, suite::kNewSet)) return;
    if (record.goBack.raised()) {
        // The folder stays where the creation put it; the clerk should know.
        shell.host.console.note(
            "the new folder " + std::string(upToDoubleBlank(record.selectedFolderName.view())) +
            " stays in the list, empty: " + std::string(suite::kNewSet) + " did not set it up");
        return;
    }
    launch.yearField.zero();
    // Also reached when new-set left a function code other than 0. The code is deliberately not
    // zeroed in between, since it is what keeps usebegin from starting.
    runFolderSession(shell, fullMainProgram);
}

void removeFolder(Shell& shell) {
    WorkingRecord& record = shell.record;
    LaunchBlock& launch = record.launch;
    const TypedFolder folder = typedFolderPath(record, Quoting::Plain, typedFolderNameProblem);
    if (!folder.path) {
        reportError(shell, suite::kFolderInUse, folder.problem);
        return;
    }
    launch.dataFolderPath = *folder.path;
    launch.masterFileName.set(kMasterFileName);
    launch.dataFolderName = record.data.folderName;
    launch.functionCode.zero();
    launchByName(shell, suite::kUseCheck);
    // Go-back here means that usecheck could not be run; that has been reported already, so no 704
    // follows.
    if (stoppedForGoneTerminal(shell, suite::kUseCheck) || record.goBack.raised()) return;
    // Only a clear 0 lets the removal go on. An answer that is no number, such as "ab12", counts
    // as a refusal and the folder stays.
    if (launch.functionCode.is(0))
        launchByName(shell, suite::kDropSet);
    else
        reportError(shell, suite::kFolderInUse);
}

void prepareSignOn(Shell& shell) {
    WorkingRecord& record = shell.record;
    LaunchBlock& launch = record.launch;
    launch.secondUser.blank();
    launch.userName.blank();
    launch.accessLevel.setValue(0);
    launch.dataFolderPath = folderPath(record, record.selectedFolderName.view(), Quoting::Plain).text;
    launch.dataFolderName = record.selectedFolderName;
    launch.masterFileName.set(kMasterFileName);
    launch.blankedBeforeSignOn475.blank();
    launch.blankedBeforeSignOn476.blank();
    launch.yearField.zero();
    // The function code stays as the caller set it: afterwards it is signon's answer.
    launchByName(shell, suite::kSignOn);
}

}  // namespace kv
