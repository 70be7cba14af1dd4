/*
 * Finds the folder of the running executable, or the current folder when the system does not tell
 * its name.
 */
#include "host/system/executable_folder.hpp"

#include <windows.h>

#include <string>
#include <system_error>

namespace kv {

std::filesystem::path executableFolder() {
    std::string name(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) break;
        // A name that was cut fills the whole buffer, so only a shorter length proves it complete.
        if (length < name.size()) return std::filesystem::path(name.substr(0, length)).parent_path();
        name.resize(name.size() * 2);  // cut: try again with room for a long path
    }
    // With an error code given, a failure yields an empty path, not an exception.
    std::error_code error;
    return std::filesystem::current_path(error);
}

}  // namespace kv
