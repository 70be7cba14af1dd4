#include "host/posix/posix_files.hpp"

namespace kv {

// Placeholder: only the current directory works until the search and the
// directory creation are written.
PosixFiles::PosixFiles(const PathMapper& paths) : paths_(paths) {}
PosixFiles::~PosixFiles() = default;

std::optional<std::string> PosixFiles::currentDirectory() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) return std::nullopt;
    return paths_.toWindows(current);
}

std::uint8_t PosixFiles::startSearch(std::string_view) { return 2; }
SearchAnswer PosixFiles::continueSearch() { return {2, 0, ""}; }
std::uint16_t PosixFiles::makeDirectory(std::string_view) { return 1; }

}  // namespace kv
