#include "folders/data_path_change.hpp"

#include "folders/directory_search_call.hpp"
#include "record/field_writer.hpp"
#include "context/module_calls.hpp"
#include "context/program_folder.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

/// The rewrite names the settings file this way every time.
constexpr std::string_view kRewriteFileName = "kv2win.ini";

/// The data path names one existing folder: such a path, once saved, lists
/// nothing at every later start otherwise.
bool dataPathIsOneFolder(Shell& shell) {
    return namesOneFolder(shell.record, shell.host.files, shell.record.data.dataPath.view());
}

/// Writes the value through readkv2; true when the settings status stays "0".
bool storeDataPath(Shell& shell) {
    WorkingRecord& record = shell.record;
    record.settingsFile.status.zero();
    record.settingsRequest.setValue(record.data.dataPath.view());
    record.settingsFile.pad.blank();
    record.settingsFile.folder.set(record.currentDirectory.view());
    record.settingsFile.fileName.set(kRewriteFileName);
    callAndUnload(shell, suite::kSettingsWriter, {&record.settingsRequest, &record.settingsFile});
    return record.settingsFile.status.bytes[0] == '0';
}

void adoptAsProgramFolder(WorkingRecord& record) {
    const std::string_view value = record.settingsRequest.value();
    if (beginsWithTwoBackslashes(value)) {
        record.programFolderDrive.blank();
        record.programFolderPath.set(value);
    } else {
        splitIntoProgramFolder(record, value);
    }
}

}  // namespace

void changeDataPath(Shell& shell) {
    WorkingRecord& record = shell.record;
    if (!dataPathIsOneFolder(shell)) {
        showMessage(shell, {upToBlank(record.data.dataPath.view()), " does not exist."});
        record.data.dataPathStatus.setValue(1);
        return;
    }
    if (storeDataPath(shell)) {
        adoptAsProgramFolder(record);
        return;
    }
    showMessage(shell, {"Error Occured on Rewrite."});
    record.data.dataPathStatus.setValue(1);
}

}  // namespace kv
