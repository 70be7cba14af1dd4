#include "dialog/logic/automatic_requests.hpp"

namespace kv::dialog {

void AutomaticRequests::start() {
    pending_ = {Request::DataPath, Request::FolderList};
    pathChangeOut_ = false;
}

void AutomaticRequests::clerkRaised(Request request, DataBlock& block) {
    pending_.clear();
    pathChangeOut_ = request == Request::PathChange;
    // The field shows the path in use again (Show), or a new change starts:
    // the mark of an earlier failed change goes.
    if (pathChangeOut_ || request == Request::DataPath) block.dataPathStatus.zero();
    // The list must show what New and Remove did, before the clerk acts on it.
    if (request == Request::NewFolder || request == Request::RemoveFolder) pending_.push_back(Request::FolderList);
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

}  // namespace kv::dialog
