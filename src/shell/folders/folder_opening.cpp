#include "shell/folders/folder_opening.hpp"

#include <cstdint>
#include <optional>

#include "shell/folders/directory_search_call.hpp"
#include "shell/folders/folder_path.hpp"
#include "shell/folders/folder_steps.hpp"
#include "shell/context/gone_terminal.hpp"
#include "shell/launch/folder_session.hpp"
#include "record/suite_names.hpp"
#include "shell/context/module_calls.hpp"
#include "record/field_writer.hpp"

namespace kv {

namespace {

constexpr std::string_view kNoFolderSelected = "No data folder selected. Choose one from the list first.";
constexpr std::string_view kNameTooLong =
    "This folder's name is longer than 40 characters: rename it to open it.";

/// A name that the folder search cut at the end of its name field: it fills
/// the field, and no folder of that name exists. The suite's programs would
/// get a path that does not exist.
bool cutByTheSearch(Shell& shell, std::string_view name) {
    if (name.size() < decltype(SearchResult::name)::size) return false;
    const FolderPath path = folderPath(shell.record, name, Quoting::Plain);
    return !namesOneFolder(shell.record, shell.host.files, path.text.view());
}

/// The folder-list entry that the list index points at, when it is a number
/// from 1 to 300 and the entry holds a name.
const Text<100>* selectedEntry(const DataBlock& data) {
    const std::optional<std::uint64_t> index = data.listIndex.value();
    if (!index || *index < 1 || *index > kFolderListEntries) return nullptr;
    const Text<100>& entry = data.folderList[*index - 1];
    return entry.isBlank() ? nullptr : &entry;
}

}  // namespace

void selectAndSignOn(Shell& shell) {
    WorkingRecord& record = shell.record;
    record.launch.functionCode.zero();
    record.folderOpen.lower();
    record.selectedFolderName.blank();
    const Text<100>* entry = selectedEntry(record.data);
    if (entry == nullptr) {
        showMessage(shell, {kNoFolderSelected});
        record.goBack.set(true);
        return;
    }
    if (cutByTheSearch(shell, upToDoubleBlank(entry->view()))) {
        showMessage(shell, {kNameTooLong});
        record.goBack.set(true);
        return;
    }
    record.selectedFolderName = *entry;
    prepareSignOn(shell);
    if (stoppedForGoneTerminal(shell, suite::kSignOn)) {
        record.goBack.set(true);  // what signon read from a terminal that went away is nobody's
        return;
    }
    // 1 is the sign-on program's refusal; the generic launch has set go-back
    // already when signon could not be found.
    if (record.launch.functionCode.is(1)) record.goBack.set(true);
}

void runOpenedFolder(Shell& shell) { runFolderSession(shell, mainProgramForAccessLevel); }

}  // namespace kv
