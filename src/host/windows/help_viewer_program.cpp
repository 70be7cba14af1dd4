#include "host/system/help_viewer_program.hpp"

#include <filesystem>
#include <system_error>

namespace kv {

std::optional<std::string> helpViewerProgram(const std::optional<std::string>& configured) {
    return configured ? *configured : std::string("hh.exe");
}

std::optional<std::string> helpViewerProblem(const std::string& program) {
    // A bare name is the system's to find (hh.exe in the Windows folder).
    if (program.find_first_of("\\/") == std::string::npos) return std::nullopt;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(program, error);
    if (!std::filesystem::exists(status)) return program + " does not exist";
    if (std::filesystem::is_directory(status)) return program + " is a folder";
    return std::nullopt;
}

}  // namespace kv
