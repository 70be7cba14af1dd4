/*
 * Passes a request from the record's search blocks to the host and brings the status, attribute
 * and name back. Looking at a path takes two calls in order: a start that gives only a status, and
 * a continue that delivers the entry. Both overwrite the record's search blocks.
 */
#include "shell/folders/directory_search_call.hpp"

namespace kv {

void callDirectorySearch(Files& files, SearchResult& result, std::uint8_t function,
                         const SearchRequest& request) {
    if (function != kDirectorySearchFunction) {
        result.status = kSearchError;
        return;
    }
    if (request.action == kSearchStart) {
        result.status = files.startSearch(request.pattern.view());
        return;
    }
    const SearchAnswer answer = files.continueSearch();
    result.status = answer.status;
    // Without an entry the attribute keeps its earlier value, so the status must be checked before
    // it is read.
    if (answer.status == kSearchEntry) {
        result.attribute = answer.attribute;
        result.name.set(answer.name);
    }
}

std::uint8_t searchFolders(WorkingRecord& record, Files& files, std::uint8_t action,
                           std::string_view pattern) {
    record.searchRequest.action = action;
    record.searchRequest.attributeMask = kAttrDirectory;
    // Blanked first so that an answer without an entry leaves no earlier name behind.
    record.searchResult.name.blank();
    record.searchRequest.pattern.set(pattern);
    callDirectorySearch(files, record.searchResult, record.searchFunction, record.searchRequest);
    return record.searchResult.status;
}

PathKind lookAtPath(WorkingRecord& record, Files& files, std::string_view path) {
    if (path.find_first_of("*?") != std::string_view::npos) return PathKind::Nothing;
    if (searchFolders(record, files, kSearchStart, path) != kSearchEntry) return PathKind::Nothing;
    // An entry that the start found but that is gone by now counts as nothing.
    if (searchFolders(record, files, kSearchContinue, path) != kSearchEntry) return PathKind::Nothing;
    return (record.searchResult.attribute & kAttrDirectory) != 0 ? PathKind::Folder : PathKind::File;
}

bool namesOneFolder(WorkingRecord& record, Files& files, std::string_view path) {
    return lookAtPath(record, files, path) == PathKind::Folder;
}

}  // namespace kv
