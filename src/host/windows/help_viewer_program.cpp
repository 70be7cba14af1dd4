#include "host/system/help_viewer_program.hpp"

#include <windows.h>

#include <array>
#include <filesystem>
#include <system_error>

namespace kv {

std::optional<std::string> helpViewerProgram(const std::optional<std::string>& configured) {
    return configured ? *configured : std::string("hh.exe");
}

std::optional<std::string> helpViewerProblem(const std::string& program) {
    // A bare name is the system's to find (hh.exe in the Windows folder), as
    // CreateProcess looks for it: the system's folders, then PATH.
    if (program.find_first_of("\\/") == std::string::npos) {
        std::array<char, MAX_PATH> found{};
        if (::SearchPathA(nullptr, program.c_str(), ".exe", static_cast<DWORD>(found.size()), found.data(),
                          nullptr) != 0)
            return std::nullopt;
        return program + " is not in the system's folders or PATH";
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(program, error);
    if (!std::filesystem::exists(status)) return program + " does not exist";
    if (std::filesystem::is_directory(status)) return program + " is a folder";
    return std::nullopt;
}

}  // namespace kv
