/*
 * Passes file requests on to the POSIX helpers: starting and continuing a search share the one
 * DirectorySearch held in Search, while creating a folder needs only the path mapper.
 */
#include "host/system/files.hpp"

#include <filesystem>

#include "host/posix/directory_creation.hpp"
#include "host/posix/directory_search.hpp"

namespace kv {

struct SystemFiles::Search {
    DirectorySearch directory;
};

SystemFiles::SystemFiles(const PathMapper& paths)
    : paths_(paths), search_(new Search{DirectorySearch(paths)}) {}
// Defaulted here, where Search is a complete type.
SystemFiles::~SystemFiles() = default;

std::uint8_t SystemFiles::startSearch(std::string_view pattern) { return search_->directory.start(pattern); }
SearchAnswer SystemFiles::continueSearch() { return search_->directory.next(); }
std::uint16_t SystemFiles::makeDirectory(std::string_view path) { return createDirectory(paths_, path); }

}  // namespace kv
