#include "shell/folders/data_path_change.hpp"

#include <string>

#include "shell/folders/directory_search_call.hpp"
#include "shell/folders/typed_data_path.hpp"
#include "record/field_writer.hpp"
#include "shell/context/module_calls.hpp"
#include "shell/context/program_folder.hpp"
#include "shell/context/settings_file_text.hpp"
#include "record/settings_file_blocks.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

/// The rewrite names the settings file this way every time.
constexpr std::string_view kRewriteFileName = "kv2win.ini";

/// The search pattern that finds anything in a drive root or a share.
std::string everythingIn(std::string_view root) {
    std::string pattern(root);
    if (pattern.back() != '\\') pattern += '\\';
    return pattern + '*';
}

/// The folder can be listed: a search of everything in it finds an entry
/// ("." at least), as the scan's own search must.
bool readable(Shell& shell, std::string_view folder) {
    return searchFolders(shell.record, shell.host.files, kSearchStart, everythingIn(folder)) == kSearchEntry;
}

bool reachable(Shell& shell, std::string_view root) { return readable(shell, root); }

/// The path names one existing folder: such a path, once saved, lists
/// nothing at every later start otherwise. A drive root or a share has no
/// entry of its own to find: it exists when it can be searched.
bool isOneFolder(Shell& shell, std::string_view path) {
    if (path == pathRoot(path)) return reachable(shell, path);
    return namesOneFolder(shell.record, shell.host.files, path);
}

/// Why the path is not one folder, found by a second look: a file, a drive or
/// share that cannot be reached, else the published "does not exist".
void showWhyNotAFolder(Shell& shell, std::string_view path) {
    if (lookAtPath(shell.record, shell.host.files, path) == PathKind::File) {
        showMessage(shell, {path, " is a file, not a folder."});
        return;
    }
    const std::string_view root = pathRoot(path);
    if (!reachable(shell, root)) {
        if (beginsWithTwoBackslashes(root))
            showMessage(shell, {root, " cannot be reached."});
        else
            showMessage(shell, {"drive ", root.substr(0, 2), " cannot be reached."});
        return;
    }
    showMessage(shell, {upToBlank(path), " does not exist."});
}

/// Writes the value through readkv2; true when the settings status stays "0".
bool storeDataPath(Shell& shell, std::string_view path) {
    WorkingRecord& record = shell.record;
    record.settingsFile.status.zero();
    record.settingsRequest.setValue(path);
    record.settingsFile.pad.blank();
    record.settingsFile.folder.set(record.currentDirectory.view());
    record.settingsFile.fileName.set(kRewriteFileName);
    callAndUnload(shell, suite::kSettingsWriter, {&record.settingsRequest, &record.settingsFile});
    return record.settingsFile.status.bytes[0] == settings_status::kStored;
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

void refuse(Shell& shell, std::string_view why) {
    showMessage(shell, {why});
    shell.record.data.dataPathStatus.setValue(1);
}

/// What the system gave as the reason of a failed rewrite, by the settings
/// status readkv2 left; none for a status that gives no reason.
std::string_view rewriteReason(char status) {
    using namespace settings_status;
    // One line per case, as a table.
    // clang-format off
    switch (status) {
        case kNoSpace: return " cannot be written: no space is left on its disk.";
        case kDenied: return " cannot be written: permission denied.";
        case kOpenElsewhere: return " cannot be written: another program has it open.";
        default: return {};
    }
    // clang-format on
}

/// The data path was not stored: the clerk is told why, as far as readkv2
/// said, and the program folder stays.
void refuseRewrite(Shell& shell) {
    WorkingRecord& record = shell.record;
    const char status = record.settingsFile.status.bytes[0];
    if (status == settings_status::kLocked) {
        refuse(shell, "The settings file is in use by another clerk. Try the change again.");
        return;
    }
    const std::string file = settingsFileText(record);  // the file readkv2 says it tried
    if (status == settings_status::kReadOnly) {
        showMessage(shell, {file, " is read-only: the data path stays ", programFolderText(record), "."});
        record.data.dataPathStatus.setValue(1);
        return;
    }
    refuse(shell, "Error Occured on Rewrite.");
    if (const std::string_view reason = rewriteReason(status); !reason.empty())
        showMessage(shell, {file, reason});
}

}  // namespace

void changeDataPath(Shell& shell) {
    WorkingRecord& record = shell.record;
    const TypedDataPath typed = readTypedDataPath(record.data.dataPath.view());
    if (typed.refusal) {
        refuse(shell, *typed.refusal);
        return;
    }
    if (!isOneFolder(shell, typed.path)) {
        showWhyNotAFolder(shell, typed.path);
        record.data.dataPathStatus.setValue(1);
        return;
    }
    // Saved, it would fail every later start's scan.
    if (!readable(shell, typed.path)) {
        refuse(shell, typed.path + " cannot be read.");
        return;
    }
    if (storeDataPath(shell, typed.path)) {
        adoptAsProgramFolder(record);
        return;
    }
    refuseRewrite(shell);
}

}  // namespace kv
