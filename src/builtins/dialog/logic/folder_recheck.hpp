#pragma once
// Another clerk may remove a data folder after the list was made. Before
// Open or Remove acts on a listed folder, the dialog refreshes the list and
// raises the clerk's request only when the folder is still listed; when it
// is gone, the clerk hears so and sees the fresh list.

#include <optional>
#include <string>

#include "builtins/dialog/logic/requests.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

class FolderRecheck {
public:
    /// The clerk raised `request` with the data block as stored: Open and
    /// Remove are held and a refresh of the list goes out in their place.
    /// The request to raise now.
    Request clerkRaised(Request request, const DataBlock& block);

    struct Verdict {
        std::optional<Request> request;  ///< the held request, its folder still listed
        std::string goneNote;            ///< else what the clerk is told
    };
    /// At the start of the call after the refresh (nothing held: an empty
    /// verdict). A held Open has the list index set to its folder's entry.
    Verdict settle(DataBlock& block);

private:
    std::optional<Request> held_;
    std::string folder_;
};

}  // namespace kv::dialog
