/*
 * Turns the block's folder list into entries with a selection, and writes the selection back as a
 * list index. Two numberings meet here: selected_ is a 0-based position among the entries kept,
 * while Entry::index is the 1-based place in the block. load() must run before the other methods
 * have anything to work on, and store() translates back.
 */
#include "builtins/dialog/logic/folder_selection.hpp"

#include <algorithm>

#include "host/system/file_name_case.hpp"

namespace kv::dialog {

std::optional<int> listedEntry(const DataBlock& block, std::string_view name) {
    for (std::size_t i = 0; i < block.listedFolders(); ++i)
        if (equalFileNames(block.folderList[i].trimmed(), name)) return static_cast<int>(i + 1);
    return std::nullopt;
}

void FolderSelection::load(const DataBlock& block) {
    // Copied before entries_ is cleared, since selectedEntry() points into that vector.
    const std::string previous = selectedEntry() ? selectedEntry()->name : std::string();
    const std::size_t count = block.listedFolders();
    entries_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const auto name = block.folderList[i].trimmed();
        // Blank entries are skipped but still counted in the index: "A", blank, "C" become
        // positions 0 and 1 with indexes 1 and 3.
        if (!name.empty()) entries_.push_back({static_cast<int>(i + 1), std::string(name)});
    }
    selected_.reset();
    if (entries_.empty()) return;
    // This match is exact, unlike the lookups by name below, which ignore letter case.
    const auto byName = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& e) { return !previous.empty() && e.name == previous; });
    // The field may hold no number; then no entry matches by index.
    const auto index = block.listIndex.value();
    const auto byIndex = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return index && *index == static_cast<unsigned>(e.index);
    });
    // With "C" selected before and A, C listed now, position 1 is chosen whatever the index says;
    // were C gone, index 1 would choose A.
    const auto chosen = byName != entries_.end()    ? byName
                        : byIndex != entries_.end() ? byIndex
                                                    : entries_.begin();
    selected_ = static_cast<std::size_t>(chosen - entries_.begin());
}

void FolderSelection::store(DataBlock& block) const {
    if (const Entry* entry = selectedEntry()) block.listIndex.setValue(static_cast<unsigned>(entry->index));
}

void FolderSelection::select(std::size_t position) {
    // A position past the end is ignored, which keeps selected_ valid for selectedEntry() to index
    // with.
    if (position < entries_.size()) selected_ = position;
}

bool FolderSelection::selectNamed(std::string_view name) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [name](const Entry& entry) { return equalFileNames(entry.name, name); });
    if (found == entries_.end()) return false;
    selected_ = static_cast<std::size_t>(found - entries_.begin());
    return true;
}

bool FolderSelection::listed(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [name](const Entry& entry) { return equalFileNames(entry.name, name); });
}

}  // namespace kv::dialog
