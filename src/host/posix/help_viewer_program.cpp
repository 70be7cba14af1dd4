#include "host/system/help_viewer_program.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/paths/ascii_case.hpp"
#include "host/variables/list_items.hpp"

namespace kv {

namespace {

/// Whether a file can be started: a file (not a folder) that may be executed.
bool startable(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

/// Whether PATH names an executable file of that name, as posix_spawnp would find it.
bool inPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    for (const std::string_view folder : listItems(path != nullptr ? path : "/usr/bin:/bin", ':'))
        if (startable(std::filesystem::path(folder.empty() ? "." : folder) / name)) return true;
    return false;
}

}  // namespace

std::optional<std::string> helpViewerProgram(const std::optional<std::string>& configured) {
    if (configured) return configured;
    if (inPath("xdg-open")) return "xdg-open";
    return std::nullopt;
}

std::optional<std::string> helpViewerProblem(const std::string& program) {
    if (program.find('/') == std::string::npos)
        return inPath(program) ? std::nullopt : std::optional<std::string>(program + " is not in PATH");
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(program, error);
    if (!std::filesystem::exists(status)) return program + " does not exist";
    if (std::filesystem::is_directory(status)) return program + " is a folder";
    if (!startable(program)) return program + " is not executable";
    return std::nullopt;
}

}  // namespace kv
