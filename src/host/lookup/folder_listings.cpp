#include "host/lookup/folder_listings.hpp"

#include <algorithm>

#include "host/system/file_name_case.hpp"
#include "host/system/system_text.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// Longer than any file system's time-stamp tick (the kernel's coarse clock
/// moves in milliseconds; some network file systems keep whole seconds).
constexpr std::int64_t kRacyWindowNs = 2'000'000'000;

}  // namespace

FolderListings::Listing FolderListings::read(const fs::path& path, const FolderStamp& stamp) {
    ++reads_;
    Listing listing;
    // The clock before the read: a change after it moves the folder's time on.
    listing.trusted = stamp.modifiedNs + kRacyWindowNs <= wallClockNanoseconds();
    forEachEntryName(
        path, [&listing](std::string_view name) { listing.names[upperFileName(name)].emplace_back(name); });
    return listing;
}

FolderListings::Folder* FolderListings::stateOf(const fs::path& path) {
    const std::optional<FolderStamp> stamp = folderStamp(path);
    if (!stamp) {
        folders_.erase(path);
        return nullptr;
    }
    const auto [known, added] = folders_.try_emplace(path);
    if (added || known->second.stamp != *stamp)
        known->second = Folder{*stamp, cache_.load({path.string(), *stamp}), std::nullopt};
    return &known->second;
}

bool FolderListings::kept(const fs::path& path, const std::string& key) const {
    const auto known = folders_.find(path);
    return known != folders_.end() && known->second.answers.contains(key);
}

std::vector<std::string> FolderListings::spellingsOf(const fs::path& path, std::string key) {
    Folder* state = stateOf(path);
    if (state == nullptr) return {};
    if (const auto kept = state->answers.find(key); kept != state->answers.end()) return kept->second;
    if (!state->listing || !state->listing->trusted) state->listing = read(path, state->stamp);
    const auto listed = state->listing->names.find(key);
    std::vector<std::string> found;
    if (listed != state->listing->names.end()) found = listed->second;
    std::sort(found.begin(), found.end());
    if (state->listing->trusted) {
        state->answers.emplace(std::move(key), found);
        cache_.save({path.string(), state->stamp}, state->answers);
    }
    return found;
}

std::vector<std::string> FolderListings::spellings(const fs::path& path, std::string_view name) {
    if (!isLookupName(name)) return {};
    return spellingsOf(path, upperFileName(name));
}

std::optional<fs::path> FolderListings::findFile(const fs::path& folder, std::string_view name) {
    if (!isLookupName(name)) return std::nullopt;
    std::string key = upperFileName(name);
    fs::path exact = folder / hostPath(name);
    // A name whose answer is kept needs no look at its exact name first: the
    // answer holds that name when it exists (once the folder's stamp is checked).
    if (!kept(folder, key) && isRegularFile(exact)) return exact;
    const std::vector<std::string> found = spellingsOf(folder, std::move(key));
    if (std::find(found.begin(), found.end(), name) != found.end() && isRegularFile(exact)) return exact;
    for (const std::string& candidate : found)
        if (candidate != name && isRegularFile(folder / hostPath(candidate)))
            return folder / hostPath(candidate);
    return std::nullopt;
}

}  // namespace kv
