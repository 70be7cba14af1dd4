#pragma once
// What the built-in programs are made with.

#include "host/lookup/folder_listings.hpp"
#include "host/host.hpp"
#include "host/variables/kv_variables.hpp"
#include "host/paths/path_mapper.hpp"
#include "builtins/services/notice_board.hpp"

namespace kv {

struct BuiltinContext {
    Host& host;
    const KvVariables& variables;
    const PathMapper& paths;
    /// The lookups in folders, shared with the program run-time.
    FolderListings& folders;
    NoticeBoard& notices;
};

}  // namespace kv
