#include "host/folder_listings.hpp"

#include <algorithm>

#include "host/ascii_case.hpp"
#include "host/folder_entries.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// Longer than any file system's time-stamp tick (the kernel's coarse clock
/// moves in milliseconds; some network file systems keep whole seconds).
constexpr std::int64_t kRacyWindowNs = 2'000'000'000;

}  // namespace

FolderListings::Listing FolderListings::read(const fs::path& folder, std::int64_t modified) {
    ++reads_;
    Listing listing;
    listing.modified = modified;
    // The clock before the read: a change after it moves the folder's time on.
    listing.trusted = modified + kRacyWindowNs <= wallClockNanoseconds();
    forEachEntryName(folder, [&listing](std::string_view name) { listing.names[upperAscii(name)].emplace_back(name); });
    return listing;
}

const FolderListings::Listing* FolderListings::listing(const fs::path& folder) {
    const std::optional<std::int64_t> modified = folderChangeTime(folder);
    if (!modified) {
        listings_.erase(folder);
        return nullptr;
    }
    const auto known = listings_.find(folder);
    if (known != listings_.end() && known->second.trusted && known->second.modified == *modified)
        return &known->second;
    return &(listings_[folder] = read(folder, *modified));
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
    if (isRegularFile(exact)) return exact;
    for (const std::string& candidate : spellings(folder, name))
        if (isRegularFile(folder / candidate)) return folder / candidate;
    return std::nullopt;
}

}  // namespace kv
