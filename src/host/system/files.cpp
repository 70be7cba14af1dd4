#include "host/system/files.hpp"

#include <filesystem>
#include <system_error>

#include "host/system/file_name_case.hpp"

// What SystemFiles does the same on every system; the rest is in
// posix/files.cpp and windows/files.cpp.

namespace kv {

std::optional<std::string> SystemFiles::currentDirectory() {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) return std::nullopt;
    return paths_.toWindows(current);
}

std::string SystemFiles::upperCaseName(std::string_view name) { return upperFileName(name); }

}  // namespace kv
