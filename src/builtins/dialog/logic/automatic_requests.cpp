#include "builtins/dialog/logic/automatic_requests.hpp"

#include "builtins/dialog/logic/folder_selection.hpp"

namespace kv::dialog {

void AutomaticRequests::start() {
    pending_ = {Request::DataPath, Request::FolderList};
    removed_.clear();
    pathChangeOut_ = false;
}

void AutomaticRequests::clerkRaised(Request request, DataBlock& block) {
    pending_.clear();
    removed_ =
        request == Request::RemoveFolder ? std::string(withoutTrailingBlanks(block.folderName.view())) : "";
    pathChangeOut_ = request == Request::PathChange;
    // The field shows the path in use again (Show), or a new change starts:
    // the mark of an earlier failed change goes.
    if (pathChangeOut_ || request == Request::DataPath) block.dataPathStatus.zero();
    // The list must show what New and Remove did, before the clerk acts on it.
    if (request == Request::NewFolder || request == Request::RemoveFolder)
        pending_.push_back(Request::FolderList);
}

std::optional<Request> AutomaticRequests::next(const DataBlock& block) {
    // A failed change ("0001") keeps the old list: the old path is still in use.
    if (pathChangeOut_ && block.dataPathStatus.is(0)) pending_.push_back(Request::FolderList);
    pathChangeOut_ = false;
    if (pending_.empty()) return std::nullopt;
    const Request request = pending_.front();
    pending_.pop_front();
    return request;
}

void AutomaticRequests::tidy(DataBlock& block) {
    if (removed_.empty() || !pending_.empty()) return;
    if (!listedEntry(block, removed_) && withoutTrailingBlanks(block.folderName.view()) == removed_)
        block.folderName.blank();
    removed_.clear();
}

}  // namespace kv::dialog
