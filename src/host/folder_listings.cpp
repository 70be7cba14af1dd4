#include "host/folder_listings.hpp"

#include <fcntl.h>
#include <time.h>

#include <algorithm>

#include "host/ascii_case.hpp"
#include "host/posix/open_directory.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// Longer than any file system's time-stamp tick (the kernel's coarse clock
/// moves in milliseconds; some network file systems keep whole seconds).
constexpr long long kRacyWindowNs = 2'000'000'000;

long long nanoseconds(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

bool sameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool isFile(const fs::path& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

FolderListings::Listing FolderListings::read(const fs::path& folder, const timespec& modified) {
    ++reads_;
    Listing listing;
    listing.modified = modified;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);  // before the read: a change after it moves the time on
    listing.trusted = nanoseconds(modified) + kRacyWindowNs <= nanoseconds(now);
    const Directory directory = openDirectory(folder);
    if (!directory) return listing;
    while (const dirent* entry = ::readdir(directory.get())) listing.names[upperAscii(entry->d_name)].emplace_back(entry->d_name);
    return listing;
}

const FolderListings::Listing* FolderListings::listing(const fs::path& folder) {
    struct stat status;
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        listings_.erase(folder);
        return nullptr;
    }
    const auto known = listings_.find(folder);
    if (known != listings_.end() && known->second.trusted && sameTime(known->second.modified, status.st_mtim))
        return &known->second;
    return &(listings_[folder] = read(folder, status.st_mtim));
}

std::vector<std::string> FolderListings::spellings(const fs::path& folder, std::string_view name) {
    const Listing* names = listing(folder);
    if (names == nullptr) return {};
    const auto found = names->names.find(upperAscii(name));
    if (found == names->names.end()) return {};
    std::vector<std::string> all = found->second;
    std::sort(all.begin(), all.end());
    return all;
}

std::optional<fs::path> FolderListings::findFile(const fs::path& folder, std::string_view name) {
    // A name is one component: a separator, or a NUL that would end it early, is no file name.
    if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        return std::nullopt;
    fs::path exact = folder / std::string(name);
    if (isFile(exact)) return exact;
    for (const std::string& candidate : spellings(folder, name))
        if (isFile(folder / candidate)) return folder / candidate;
    return std::nullopt;
}

}  // namespace kv
