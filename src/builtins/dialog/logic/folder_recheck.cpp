/*
 * Puts a list refresh in front of Open and Remove. clerkRaised() holds the request with its
 * folder's name and sends FolderList instead; settle(), called once the new list is in the block,
 * either gives the held request back or a note that the folder is gone.
 */
#include "builtins/dialog/logic/folder_recheck.hpp"

#include "builtins/dialog/logic/folder_selection.hpp"

namespace kv::dialog {

namespace {

/// The folder the request acts on: Open the selected entry, Remove the name typed.
std::string folderOf(Request request, const DataBlock& block) {
    if (request == Request::RemoveFolder) return std::string(withoutTrailingBlanks(block.folderName.view()));
    // A fresh selection has no earlier name to stay on, so the block's list index decides, or the
    // first entry when the index matches none.
    FolderSelection list;
    list.load(block);
    const auto* entry = list.selectedEntry();
    return entry ? entry->name : std::string();
}

}  // namespace

Request FolderRecheck::clerkRaised(Request request, const DataBlock& block) {
    // A request still held from before is dropped, so settle() can only answer for the latest one.
    held_.reset();
    if (request != Request::OpenFolder && request != Request::RemoveFolder) return request;
    folder_ = folderOf(request, block);
    if (folder_.empty()) return request;  // nothing listed to look for: the shell's own checks decide
    held_ = request;
    return Request::FolderList;
}

FolderRecheck::Verdict FolderRecheck::settle(DataBlock& block) {
    if (!held_) return {};
    const Request request = *held_;
    held_.reset();
    const std::optional<int> entry = listedEntry(block, folder_);
    if (!entry)
        return {std::nullopt, "The data folder " + folder_ +
                                  " is no longer there: another clerk may have removed it. "
                                  "The list shows the data folders there are now."};
    // The refresh may have moved the folder: if it was entry 3 and an earlier one has gone, it is
    // now entry 2, and the old index would open its neighbour. Remove goes by the name field and
    // needs no index.
    if (request == Request::OpenFolder) block.listIndex.setValue(static_cast<unsigned>(*entry));
    return {request, {}};
}

}  // namespace kv::dialog
