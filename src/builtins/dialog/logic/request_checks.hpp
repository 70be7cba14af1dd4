#pragma once
// The checks the main dialog makes before it raises a request, so that the
// clerk hears at once why the shell would refuse it: the same refusals, in
// the same words, in every front end.

#include <string>

#include "builtins/dialog/logic/folder_selection.hpp"
#include "builtins/dialog/logic/outcome.hpp"
#include "builtins/dialog/logic/widgets.hpp"

namespace kv::dialog {

/// The editable fields as the clerk left them (the data block's bytes).
/// A check may change them: Remove takes the selected folder when no name
/// was typed, Aux menu supplies its function code or clears a wrong one.
struct FormValues {
    std::string dataPath;
    std::string folderName;
    std::string functionCode;
    /// False where the system's code page could not hold every character
    /// typed (the window's UTF-16 text on Windows): such a name names no
    /// folder, and is refused.
    bool dataPathWhole = true;
    bool folderNameWhole = true;
};

/// The request of button `id`, or the note that refuses it.
Outcome checkedRequest(WidgetId id, FormValues& form, const FolderSelection& folders);

/// F1 on part `focus`: its help page, or the note on a full folder list.
Outcome helpFor(WidgetId focus, const FolderSelection& folders);

/// Ctrl+C, or closing the window: the question before Exit.
Outcome leaveQuestion();

}  // namespace kv::dialog
