/*
 * Resolves a name to a folder's entry, either by trying the given spelling before scanning the
 * folder or by the scan alone.
 */
#include "host/file_lookup.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include "host/ascii_case.hpp"
#include "host/posix/open_directory.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// The lowest name in byte order among the folder's entries that equal the
/// name ignoring case.
std::optional<std::string> lowestMatch(const fs::path& folder, std::string_view name) {
    const Directory directory = openDirectory(folder);
    if (!directory) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string_view candidate = entry->d_name;
        // Directory order is unspecified, so the smallest match is kept: "COUNTER.so" beats
        // "counter.SO". It is copied because the next readdir may overwrite the entry.
        if (equalIgnoringCase(candidate, name) && (!best || candidate < *best)) best = std::string(candidate);
    }
    return best;
}

}  // namespace

std::optional<std::string> existingEntryName(const fs::path& folder, const std::string& name) {
    struct stat status;
    // lstat does not follow links, so a link whose target is gone still counts as an entry.
    if (::lstat((folder / name).c_str(), &status) == 0) return name;
    return lowestEntryNameIgnoringCase(folder, name);
}

std::optional<std::string> lowestEntryNameIgnoringCase(const fs::path& folder, std::string_view name) {
    return lowestMatch(folder, name);
}

}  // namespace kv
