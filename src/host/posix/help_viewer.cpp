#include "host/posix/help_viewer.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "host/paths/ascii_case.hpp"
#include "host/settings/list_items.hpp"

namespace kv {

namespace {

/// Whether PATH names an executable file of that name, as posix_spawnp would find it.
bool inPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    for (const std::string_view folder : listItems(path != nullptr ? path : "/usr/bin:/bin", ':')) {
        // An empty PATH item stands for the current directory.
        const std::filesystem::path candidate = std::filesystem::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> helpViewerProgram(const std::optional<std::string>& configured) {
    if (configured) return configured;
    if (inPath("xdg-open")) return "xdg-open";
    return std::nullopt;
}

}  // namespace kv
