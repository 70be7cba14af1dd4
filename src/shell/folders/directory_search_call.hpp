#pragma once
// The platform's call-by-number service for the directory search: moves a
// request from the search blocks to the host's search and the answer back.

#include <cstdint>

#include <string_view>

#include "host/host.hpp"
#include "record/search_blocks.hpp"
#include "record/working_record.hpp"

namespace kv {

/// One request: start (action 0) or continue (action 1). Only function 69 is
/// the directory search; any other function answers status 2.
void callDirectorySearch(Files& files, SearchResult& result, std::uint8_t function,
                         const SearchRequest& request);

/// A request for folders through the record's search blocks: the action, the
/// folder attribute, the pattern (cut at its field) and a blank result name;
/// the answer's status.
std::uint8_t searchFolders(WorkingRecord& record, Files& files, std::uint8_t action,
                           std::string_view pattern);

/// What one path names, by the search: a pattern (D:\PAY*) names nothing.
enum class PathKind { Folder, File, Nothing };
PathKind lookAtPath(WorkingRecord& record, Files& files, std::string_view path);

/// The path names one existing folder. The search alone would also take a
/// file, or a pattern that matches something (D:\PAY*), for one.
bool namesOneFolder(WorkingRecord& record, Files& files, std::string_view path);

}  // namespace kv
