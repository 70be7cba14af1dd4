#pragma once
// Case-insensitive lookups in the folders the shell reads at every start
// (its KV_PATH folders, the settings file's folder). A real suite's KV_PATH
// folder holds thousands of modules, often on a network share, so that
// neither a start nor a launch may cost a read of the whole folder.
//
// A file is looked for by its exact name first (one stat). A name not found
// so is matched ignoring case, and that answer is kept for the folder's
// stamp (system/folder_entries.hpp): in memory, and in the lookup cache
// (lookup_cache.hpp) for the processes that follow. While the stamp stays,
// answers come from there, so that a start costs the names it asks, not the
// size of the folder (and a name whose answer is kept needs no look at its
// exact name). A name not answered so is matched against the folder's
// listing, read at most once while the stamp stays.
//
// An answer from a listing read in the same time-stamp tick as the folder's
// last change is not kept (the "racy time stamp" rule git applies to its
// index): a file added later in that tick would leave the stamp as it was,
// and a kept answer would miss it. Such a listing is read again at the next
// look-up. A folder whose time is set back after a change (as an unpacked
// archive's is) has a new stamp all the same: its status change time moved.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/system/folder_entries.hpp"
#include "host/lookup/lookup_cache.hpp"

namespace kv {

class FolderListings {
public:
    /// Answers kept in `cache` as well; by default, in this object only.
    explicit FolderListings(LookupCache cache = LookupCache()) : cache_(std::move(cache)) {}

    /// The regular file (or link to one) of the folder whose name matches:
    /// the exact name when it exists, else the lowest in byte order of those
    /// equal ignoring case.
    std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, std::string_view name);

    /// Every entry of the folder whose name equals `name` ignoring case, in
    /// byte order (of any kind, the exact name among them when it exists).
    std::vector<std::string> spellings(const std::filesystem::path& folder, std::string_view name);

    /// How many times a folder's listing was read (for tests and benchmarks).
    std::size_t reads() const { return reads_; }

private:
    struct Listing {
        bool trusted = false;  ///< read well after the folder's last change
        /// Upper-cased name to the names that equal it ignoring case.
        std::unordered_map<std::string, std::vector<std::string>> names;
    };
    struct Folder {
        FolderStamp stamp;
        LookupAnswers answers;  ///< from the cache, or from a trusted listing
        std::optional<Listing> listing;
    };

    /// The folder's state for its stamp now; none when it is no folder.
    Folder* stateOf(const std::filesystem::path& path);
    /// An answer for the upper-cased name is kept for the folder's last stamp seen.
    bool kept(const std::filesystem::path& path, const std::string& key) const;
    std::vector<std::string> spellingsOf(const std::filesystem::path& path, std::string key);
    Listing read(const std::filesystem::path& path, const FolderStamp& stamp);

    LookupCache cache_;
    std::map<std::filesystem::path, Folder> folders_;
    std::size_t reads_ = 0;
};

}  // namespace kv
