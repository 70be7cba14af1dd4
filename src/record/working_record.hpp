#pragma once
// The shell's one working record: every block it hands to another component
// and its own fields. One instance, owned by the shell, passed by reference.

#include <array>
#include <cstdint>

#include "record/control_block.hpp"
#include "record/data_block.hpp"
#include "record/field.hpp"
#include "record/launch_block.hpp"
#include "record/report_blocks.hpp"
#include "record/search_blocks.hpp"
#include "record/settings_file_blocks.hpp"
#include "record/suite_names.hpp"

namespace kv {

/// Passed to pdfcheck; the shell neither fills nor reads it.
struct ToolCheckBlock {
    Bytes<213> bytes;
};
static_assert(sizeof(ToolCheckBlock) == 213);

struct WorkingRecord {
    WorkingRecord();

    // Shell state. The return code and counters are seen by nobody outside.
    std::int32_t returnCode = 0;
    Flag goBack;
    Digits<4> functionCode;        // working copy of the dialog's function code
    Text<33> programName;          // program to launch; blank = nothing
    Text<100> selectedFolderName;  // folder-list entry chosen for opening
    Flag folderOpen;               // "1": usebegin left 0, so useend is due
    Text<1> programFolderDrive;
    Text<80> programFolderPath;  // after "X:\", or a whole UNC path
    Text<128> currentDirectory;  // filled at start-up
    Text<76> notFoundText;       // template with a nine-character name slot
    std::array<std::uintptr_t, suite::kPreloadedLibraryCount> moduleHandles{};
    char reply = ' ';           // console reply after a dialog failure; never read
    bool terminalGone = false;  // the clerk's terminal went away: the day stops

    // Blocks handed to other components.
    ControlBlock control;
    DataBlock data;
    LaunchBlock launch;
    ErrorReportBlock errorReport;
    MessagePanelBlock messagePanel;
    SettingsLocatorBlock locator;
    SettingsRequestBlock settingsRequest;
    SettingsFileBlock settingsFile;
    EnvironmentValue environmentValue;
    SearchRequest searchRequest;
    SearchResult searchResult;
    std::uint8_t searchFunction = kDirectorySearchFunction;
    ToolCheckBlock toolCheck;
    Text<100> newFolderPath;
    LittleEndian<2> creationStatus;

    // Work fields.
    Text<100> settingsFilePath;  // only for the missing-settings message
};

/// Offset of the name slot inside the not-found text.
inline constexpr std::size_t kNotFoundSlot = 5;
inline constexpr std::size_t kNotFoundSlotWidth = 9;

}  // namespace kv
