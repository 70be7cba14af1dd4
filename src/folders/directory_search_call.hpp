#pragma once
// The platform's call-by-number service for the directory search: moves a
// request from the search blocks to the host's search and the answer back.

#include <cstdint>

#include "host/host.hpp"
#include "record/search_blocks.hpp"

namespace kv {

/// One request: start (action 0) or continue (action 1). Only function 69 is
/// the directory search; any other function answers status 2.
void callDirectorySearch(Files& files, SearchResult& result, std::uint8_t function,
                         const SearchRequest& request);

}  // namespace kv
