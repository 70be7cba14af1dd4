#pragma once
// What the built-in programs are made with.

#include "host/lookup/folder_listings.hpp"
#include "host/host.hpp"
#include "host/settings/host_settings.hpp"
#include "host/paths/path_mapper.hpp"
#include "modules/notice_board.hpp"

namespace kv {

struct BuiltinContext {
    Host& host;
    const HostSettings& settings;
    const PathMapper& paths;
    /// The lookups in folders, shared with the program run-time.
    FolderListings& folders;
    NoticeBoard& notices;
};

}  // namespace kv
