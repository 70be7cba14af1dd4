#include "host/file_lookup.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include "host/ascii_case.hpp"
#include "host/posix/open_directory.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// The lowest name in byte order among the folder's entries that equal the
/// name ignoring case and pass the test (given the open folder's descriptor
/// and the entry's name). Read with readdir: the program run-time looks up a
/// name in its folders at every call, and most lookups end here.
template <typename Test>
std::optional<std::string> lowestMatch(const fs::path& folder, std::string_view name, Test passes) {
    const Directory directory = openDirectory(folder);
    if (!directory) return std::nullopt;
    const int descriptor = ::dirfd(directory.get());
    std::optional<std::string> best;
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string_view candidate = entry->d_name;
        if (equalIgnoringCase(candidate, name) && (!best || candidate < *best) && passes(descriptor, entry->d_name))
            best = std::string(candidate);
    }
    return best;
}

bool isFileAt(int folder, const char* name) {
    struct stat status;
    return ::fstatat(folder, name, &status, 0) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::optional<fs::path> findFileIgnoringCase(const fs::path& folder, std::string_view name) {
    // A name is one component: a separator, or a NUL that would end it early, is no file name.
    if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return std::nullopt;
    fs::path exact = folder / std::string(name);
    struct stat status;
    if (::stat(exact.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return exact;
    const std::optional<std::string> found = lowestMatch(folder, name, isFileAt);
    if (!found) return std::nullopt;
    return folder / *found;
}

std::optional<std::string> existingEntryName(const fs::path& folder, const std::string& name) {
    struct stat status;
    if (::lstat((folder / name).c_str(), &status) == 0) return name;
    return lowestEntryNameIgnoringCase(folder, name);
}

std::optional<std::string> lowestEntryNameIgnoringCase(const fs::path& folder, std::string_view name) {
    return lowestMatch(folder, name, [](int, const char*) { return true; });
}

}  // namespace kv
