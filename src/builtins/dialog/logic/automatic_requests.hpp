#pragma once
// Requests the dialog raises by itself, so that the clerk never has to ask
// for what belongs on the screen anyway: on a new dialog the data path and
// then the folder list; after a data path change that worked, the folder
// list of the new path; after New and Remove, the folder list.

#include <deque>
#include <optional>
#include <string>

#include "builtins/dialog/logic/requests.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

class AutomaticRequests {
public:
    /// A new dialog (control code "N"): the data path, then the folder list.
    void start();
    /// The dialog returns to the shell with the clerk's `request` raised. A
    /// path change starts from data path status "0000", so that the next
    /// call tells whether this change worked (the shell only ever sets "0001");
    /// so does Show, which brings back the path in use.
    void clerkRaised(Request request, DataBlock& block);
    /// At the start of a call: the request to return with at once, without
    /// waiting for the clerk; nothing when it is the clerk's turn.
    std::optional<Request> next(const DataBlock& block);
    /// At the start of a call, before the block is shown: once the list after
    /// a Remove is back and the folder is no longer listed, the folder name
    /// field no longer holds its name.
    void tidy(DataBlock& block);

private:
    std::deque<Request> pending_;
    bool pathChangeOut_ = false;  ///< the last return raised the path change request
    std::string removed_;         ///< the folder name a Remove went out with
};

}  // namespace kv::dialog
