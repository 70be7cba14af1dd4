#pragma once
// The main dialog's own texts, the same in every front end.

#include <string>
#include <string_view>

#include "builtins/dialog/logic/folder_selection.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

inline constexpr std::string_view kDialogTitle = "Payroll and personnel: start";
inline constexpr std::string_view kProgramsHeading = "Programs";
inline constexpr std::string_view kNoFolders = "No folders: choose Refresh (F5).";
inline constexpr std::string_view kPathChangeFailed =
    "! The last data path change failed: the path above is not in use.";
/// What the status line says while a launched program has the screen.
inline constexpr std::string_view kProgramRunning =
    "A program is running. The dialog comes back when it ends.";
/// What the window says when it shows while the shell starts, before the dialog's first turn.
inline constexpr std::string_view kShellStarting =
    "The shell is starting. The dialog comes when it is ready.";

/// DDMMYYYY as DD.MM.YYYY; the bytes as they are when they are not 8 digits.
std::string formatToday(const Digits<8>& today);
/// "Today DD.MM.YYYY".
std::string todayText(const DataBlock& block);
/// The count after the list's label: "(12)", "(300, list full)".
std::string folderCountText(const FolderSelection& folders);

}  // namespace kv::dialog
