/*
 * Gives the working record its start content: blanks nearly everywhere, plus a few set values.
 * Members with an initializer in the class, such as returnCode and searchFunction, are left alone
 * here.
 */
#include "record/working_record.hpp"

namespace kv {

namespace {

template <typename Field>
void blankFill(Field& field) {
    fillBlock(field, ' ');
}

}  // namespace

WorkingRecord::WorkingRecord() {
    // Default fill: every byte without a load-time value is a blank,
    // whatever the field's encoding.
    goBack.lower();
    blankFill(functionCode);
    programName.blank();
    selectedFolderName.blank();
    blankFill(folderOpen);
    programFolderDrive.blank();
    programFolderPath.blank();
    currentDirectory.blank();
    // The nine blanks between the quotes are the name slot, so changing the text before them means
    // changing kNotFoundSlot.
    notFoundText.set("    \"         \" not found in program library");
    blankFill(control);
    blankFill(data);
    blankFill(launch);
    blankFill(errorReport);
    // Has to come after the fill, which would turn it back into a blank.
    errorReport.lead.bytes[0] = '0';
    blankFill(messagePanel);
    blankFill(locator);
    blankFill(settingsRequest);
    blankFill(settingsFile);
    // Two blanks in a binary field read as 0x2020, or 8224, not as zero.
    blankFill(environmentValue);
    blankFill(searchRequest);
    blankFill(searchResult);
    toolCheck.bytes.fill(' ');
    newFolderPath.blank();
    blankFill(creationStatus);
    settingsFilePath.blank();
}

}  // namespace kv
