#include "shell/folders/scan.hpp"

#include "shell/folders/directory_search_call.hpp"
#include "shell/folders/unreadable_folder.hpp"
#include "shell/context/module_calls.hpp"
#include "shell/context/program_folder.hpp"
#include "record/suite_names.hpp"

namespace kv {

namespace {

/// The scan's pattern: the program folder text and "\*.". Every request of
/// one scan carries it; it is built once, as the scan asks once per entry.
std::string scanPattern(const WorkingRecord& record) { return programFolderText(record) + "\\*."; }

/// A data folder: not "." or "..", and a plain directory (archive bit allowed).
bool qualifies(const SearchResult& result) {
    const std::string_view name = result.name.trimmed();
    if (name == "." || name == "..") return false;
    return result.attribute == kAttrDirectory || result.attribute == (kAttrDirectory | kAttrArchive);
}

void storeEntry(Shell& shell, std::size_t number) {
    Text<100>& entry = shell.record.data.folderList[number - 1];
    // As the system upper-cases file names, never by the clerk's locale:
    // the listed name must still open. It is as long as the 40-byte name.
    entry.set(shell.host.files.upperCaseName(shell.record.searchResult.name.view()));
}

void fail(Shell& shell, std::string_view code, bool goBack) {
    reportError(shell, code);
    if (goBack) shell.record.goBack.set(true);
}

}  // namespace

void scanDataFolders(Shell& shell) {
    WorkingRecord& record = shell.record;
    for (Text<100>& entry : record.data.folderList) entry.blank();
    record.data.listIndex.zero();

    const std::string pattern = scanPattern(record);
    const auto searchRequest = [&](std::uint8_t action) {
        return searchFolders(record, shell.host.files, action, pattern);
    };

    if (searchRequest(kSearchStart) != kSearchEntry) {
        reportError(shell, suite::kFolderUnreadableOrNotCreated,
                    whyFolderUnreadable(record, shell.host.files, programFolderText(record)));
        record.goBack.set(true);
        return;
    }

    for (;;) {
        const std::uint8_t status = searchRequest(kSearchContinue);
        if (status == kSearchError) return fail(shell, suite::kProgramFolderNotSearchable, true);
        if (status == kSearchEnd) {
            fail(shell, suite::kNoDataFolder, false);
            record.data.listIndex.setValue(1);
            return;
        }
        if (qualifies(record.searchResult)) break;
    }
    std::size_t count = 1;
    storeEntry(shell, count);

    for (;;) {
        const std::uint8_t status = searchRequest(kSearchContinue);
        if (status == kSearchError) return fail(shell, suite::kFolderUnreadableOrNotCreated, true);
        if (status == kSearchEnd) {
            record.data.folderCount.setValue(count);
            return;
        }
        if (!qualifies(record.searchResult)) continue;
        // Past 300 the last entry is overwritten: the list never overflows.
        if (count < kFolderListEntries) ++count;
        storeEntry(shell, count);
    }
}

}  // namespace kv
