/*
 * Fills the dialog and data blocks of the working record, then settles the drive and path of the
 * program folder. The current directory is split first and serves as the default; the locator
 * decides where the settings are read from, and a delivered value may replace the default. The
 * modules get their input and leave their results in blocks of the record, so the order of the
 * calls matters. An unreadable current directory ends the step before the locator, the reader or
 * the environment check is called.
 */
#include "shell/loop/startup.hpp"

#include <string>

#include "record/field_writer.hpp"
#include "shell/context/module_calls.hpp"
#include "shell/context/program_folder.hpp"
#include "shell/context/release.hpp"
#include "shell/context/settings_file_text.hpp"
#include "record/suite_names.hpp"

namespace kv {

// The path ends at its first pair of blanks, so a folder "C:\A  B" is named as "C:\A" only.
std::string missingSettingsMessage(const WorkingRecord& record) {
    return "Default-Path in " + std::string(upToDoubleBlank(record.settingsFilePath.view())) +
           " does not exist. Using default file";
}

namespace {

// Both blocks are cleared first, as a later clear would wipe the values set here.
void prepareDialogBlocks(WorkingRecord& record) {
    record.control.clear();
    record.data.clear();
    record.control.dataBlockVersion.setValue(54);
    record.control.interfaceVersion.setValue(2);
    record.control.dialogName.set(kDialogName);
    record.control.controlCode.set(kStartDialogCode);
}

/// today (DDMMYYYY) and the current year from the clock's YYYYMMDD.
void setToday(Shell& shell) {
    std::string now = shell.host.clock.now();
    // Cuts or pads the text to eight characters, so the offsets below hold even for a short one.
    // 2025090512000000+0100 becomes 20250905, then 05092025, and the year field takes the last two
    // digits, 25.
    now.resize(8, '0');
    const std::string dayMonthYear = now.substr(6, 2) + now.substr(4, 2) + now.substr(0, 4);
    std::copy(dayMonthYear.begin(), dayMonthYear.end(), shell.record.data.today.bytes);
    std::copy(dayMonthYear.end() - 2, dayMonthYear.end(), shell.record.data.currentYear.bytes);
}

bool readCurrentDirectory(Shell& shell) {
    const std::optional<std::string> current = shell.host.files.currentDirectory();
    // A directory longer than the field would be a wrong folder, cut.
    if (!current || current->size() > Text<128>::size) {
        reportError(shell, suite::kCurrentFolderUnreadable);
        return false;
    }
    shell.record.currentDirectory.set(*current);
    return true;
}

// Needs launch.programFolder to be set already, as that is the fallback. When the locator gives a
// folder, the file name is left as it stands.
void locateSettingsFile(Shell& shell) {
    WorkingRecord& record = shell.record;
    callAndUnload(shell, suite::kSettingsLocator, {&record.locator});
    if (!record.locator.folder.isBlank()) {
        record.settingsFile.folder = record.locator.folder;
    } else {
        record.settingsFile.folder.set(record.launch.programFolder.view());
        record.settingsFile.fileName.set(suite::kDefaultSettingsFile);
    }
}

void readSettings(Shell& shell) {
    WorkingRecord& record = shell.record;
    // The status must be zero before the call: a first byte that is still '0' afterwards tells
    // startUp that no value came.
    record.settingsFile.status.zero();
    record.settingsRequest.key.set(kSettingsKey);
    record.settingsFile.pad.blank();
    callAndUnload(shell, suite::kSettingsReader, {&record.settingsRequest, &record.settingsFile});
}

/// The program folder from a delivered settings value.
void adoptSettingsValue(WorkingRecord& record) {
    // Drive and path already hold the current directory here. For \\SRV\SHARE\PAY the path is
    // blanked and the drive kept, so the next test stores the value whole; a blank value leaves
    // both as they were.
    const std::string_view value = record.settingsRequest.value();
    if (beginsWithTwoBackslashes(value))
        record.programFolderPath.blank();
    else if (value.find_first_not_of(' ') != std::string_view::npos)
        splitIntoProgramFolder(record, value);
    if (record.programFolderPath.isBlank() && !record.programFolderDrive.isBlank())
        record.programFolderPath.set(value);
    else if (record.programFolderPath.isBlank())
        splitIntoProgramFolder(record, record.currentDirectory.view());
}

void reportMissingSettings(Shell& shell) {
    WorkingRecord& record = shell.record;
    record.settingsFilePath.blank();
    FieldWriter(record.settingsFilePath).append(settingsFileText(record));
    showMessage(shell, {missingSettingsMessage(record)});
}

void setReleaseTexts(WorkingRecord& record) {
    record.data.versionText.set(kVersionText);
    record.data.versionDateText.set(kVersionDateText);
    record.data.releaseText.set(kReleaseText);
}

}  // namespace

void startUp(Shell& shell) {
    WorkingRecord& record = shell.record;
    prepareDialogBlocks(record);
    setToday(shell);
    // Set ahead of the directory check, so the version text is there even when the step stops at
    // the return below.
    record.data.versionText.set(kVersionText);
    if (!readCurrentDirectory(shell)) return;

    record.settingsRequest.clear();
    record.launch.programFolder.set(record.currentDirectory.view().substr(0, 100));
    splitIntoProgramFolder(record, record.currentDirectory.view());
    locateSettingsFile(shell);
    readSettings(shell);
    if (record.settingsFile.status.bytes[0] != '0')
        adoptSettingsValue(record);
    else
        reportMissingSettings(shell);

    callAndUnload(shell, suite::kEnvironmentCheck, {&record.environmentValue});
    setReleaseTexts(record);
    record.data.environmentCode.setValue(record.environmentValue.value());
}

}  // namespace kv
