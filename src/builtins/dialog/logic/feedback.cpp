/*
 * Remembers the clerk's last request and its subject, then compares them with the block that comes
 * back to word one status line. clerkRaised() starts a round, noticeShown() silences it, and
 * settle() ends it; createdFolder() only looks, and must be asked before settle() forgets the
 * request.
 */
#include "builtins/dialog/logic/feedback.hpp"

#include "builtins/dialog/logic/folder_selection.hpp"
#include "record/field_writer.hpp"

namespace kv::dialog {

namespace {

bool listed(const DataBlock& block, std::string_view name) { return listedEntry(block, name).has_value(); }

}  // namespace

void Feedback::clerkRaised(Request request, const DataBlock& block) {
    request_ = request;
    noticeShown_ = false;
    // Copied now, because by settle() the block's fields may hold something else.
    subject_ = request == Request::PathChange ? std::string(block.dataPath.trimmed())
                                              : std::string(upToDoubleBlank(block.folderName.view()));
}

std::optional<std::string> Feedback::createdFolder(const DataBlock& block) const {
    // The name comes back as the clerk typed it, while the lookup ignores letter case: "books2026"
    // is found as BOOKS2026 and returned as "books2026".
    if (request_ != Request::NewFolder || noticeShown_ || subject_.empty() || !listed(block, subject_))
        return std::nullopt;
    return subject_;
}

std::string Feedback::settle(const DataBlock& block) {
    const std::optional<Request> request = request_;
    // Forgotten before any return, so a second call says nothing even when the first was silenced
    // by a note.
    request_.reset();
    if (!request || noticeShown_) return {};
    switch (*request) {
        case Request::PathChange:
            return block.dataPathStatus.is(0) ? "Data path changed to " + subject_ : std::string();
        case Request::NewFolder:
            return listed(block, subject_) ? "Folder " + subject_ + " created" : std::string();
        // Success is the reverse of New: the folder must be missing from the list. If it is still
        // there, the line stays empty.
        case Request::RemoveFolder:
            return listed(block, subject_) ? std::string() : "Folder " + subject_ + " removed";
        case Request::NumberCopy:
            return "Dialog number copied";
        case Request::FolderList:
            return "List refreshed";
        // Other requests, such as Open, leave the status line empty.
        default:
            return {};
    }
}

}  // namespace kv::dialog
