#pragma once
// The program run-time's view of its KV_PATH folders: a name is looked for
// by its exact file name first (one stat), and only a name not found so is
// matched ignoring case against the folder's listing, which is read once and
// kept while the folder's modification time stays the same. A real suite's
// program folder holds thousands of modules, often on a network share, so
// that neither a start nor a launch may cost a read of the whole folder.
//
// A listing read in the same time-stamp tick as the folder's last change is
// not trusted (the "racy time stamp" rule git applies to its index): a file
// added in that tick would not change the time, and a kept listing would miss
// it. Such a listing is read again at the next look-up.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {

class FolderListings {
public:
    /// The regular file (or link to one) of the folder whose name matches:
    /// the exact name when it exists, else the lowest in byte order of those
    /// equal ignoring case. As findFileIgnoringCase, without rereading the folder.
    std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, std::string_view name);

    /// Every entry of the folder whose name equals `name` ignoring case, in
    /// byte order (of any kind, the exact name among them when it exists).
    std::vector<std::string> spellings(const std::filesystem::path& folder, std::string_view name);

    /// How many times a folder's listing was read (for tests and benchmarks).
    std::size_t reads() const { return reads_; }

private:
    struct Listing {
        std::int64_t modified = 0;  ///< the folder's change time, nanoseconds
        bool trusted = false;  ///< read well after the folder's last change
        /// Upper-cased name to the names that equal it ignoring case.
        std::unordered_map<std::string, std::vector<std::string>> names;
    };

    const Listing* listing(const std::filesystem::path& folder);
    Listing read(const std::filesystem::path& folder, std::int64_t modified);

    std::map<std::filesystem::path, Listing> listings_;
    std::size_t reads_ = 0;
};

}  // namespace kv
