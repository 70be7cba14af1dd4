/*
 * Finds the running program's folder through /proc, or takes the current directory when the link
 * cannot be read.
 */
#include "host/system/executable_folder.hpp"

#include <system_error>

namespace kv {

std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || executable.empty()) return std::filesystem::current_path(error);
    return executable.parent_path();
}

}  // namespace kv
