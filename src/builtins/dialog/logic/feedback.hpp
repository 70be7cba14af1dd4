#pragma once
// The status line after the shell has acted on the clerk's request: one line
// for what worked ("Folder BOOKS2026 created"), nothing where a note has
// already told what went wrong. Worked out from the data block the shell
// hands back, so that it says only what the shell really did.

#include <optional>
#include <string>

#include "builtins/dialog/logic/requests.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

class Feedback {
public:
    /// The clerk raised `request`; the block as the dialog hands it over.
    void clerkRaised(Request request, const DataBlock& block);
    /// A note (an error or a message) was shown while the shell worked.
    void noticeShown() { noticeShown_ = true; }
    /// When the dialog waits for the clerk again (after any request it
    /// raised by itself): what to say about the clerk's last request, once.
    std::string settle(const DataBlock& block);
    /// Before settle(): the folder that the clerk's New made, now listed;
    /// nothing after any other request, or a New that failed.
    std::optional<std::string> createdFolder(const DataBlock& block) const;

private:
    std::optional<Request> request_;
    std::string subject_;  ///< the folder name or data path the request was about
    bool noticeShown_ = false;
};

}  // namespace kv::dialog
