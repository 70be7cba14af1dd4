#include "host/file_lookup.hpp"

#include <sys/stat.h>

#include <string>
#include <system_error>

#include "host/ascii_case.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::optional<fs::path> findFileIgnoringCase(const fs::path& folder, std::string_view name) {
    // A name is one component: a separator, or a NUL that would end it early, is no file name.
    if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return std::nullopt;
    const fs::path exact = folder / std::string(name);
    if (isFile(exact)) return exact;
    std::optional<std::string> best;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        if (equalIgnoringCase(candidate, name) && isFile(it->path()) && (!best || candidate < *best))
            best = candidate;
    }
    if (!best) return std::nullopt;
    return folder / *best;
}

std::optional<std::string> existingEntryName(const fs::path& folder, const std::string& name) {
    struct stat status;
    if (::lstat((folder / name).c_str(), &status) == 0) return name;
    std::optional<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (equalIgnoringCase(candidate, name) && (!found || candidate < *found)) found = std::move(candidate);
    }
    return found;
}

}  // namespace kv
