/*
 * Serves the current directory, searches and folder creation in Windows terms, using one path
 * mapping for all. The mapper is held by reference and must outlive this object. One search is
 * kept at a time, begun by startSearch and advanced by continueSearch.
 */
#include "host/posix/posix_files.hpp"

#include <filesystem>

#include "host/posix/directory_creation.hpp"

namespace kv {

PosixFiles::PosixFiles(const PathMapper& paths) : paths_(paths), search_(paths) {}
PosixFiles::~PosixFiles() = default;

std::optional<std::string> PosixFiles::currentDirectory() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    // The current directory may have been removed; that gives no value instead of an exception.
    if (error) return std::nullopt;
    return paths_.toWindows(current);
}

std::uint8_t PosixFiles::startSearch(std::string_view pattern) { return search_.start(pattern); }
SearchAnswer PosixFiles::continueSearch() { return search_.next(); }
std::uint16_t PosixFiles::makeDirectory(std::string_view path) { return createDirectory(paths_, path); }

}  // namespace kv
