#pragma once
// Where the answers of case-insensitive lookups are kept from one process to
// the next: one small file per folder in a folder of the user's own
// (KV_CACHE_DIR, else $XDG_CACHE_HOME/kvshell or ~/.cache/kvshell;
// %LOCALAPPDATA%\kvshell on Windows), so that a start whose folders did not
// change answers every lookup without reading a folder. A file is one record
// (lookup_record.hpp) for one stamp of its folder; any other content counts
// as no record.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "host/system/folder_entries.hpp"
#include "host/lookup/lookup_record.hpp"

namespace kv {

class LookupCache {
public:
    /// Keeps its files in `directory`, made on the first save; none: keeps nothing.
    explicit LookupCache(std::optional<std::filesystem::path> directory = std::nullopt)
        : directory_(std::move(directory)) {}

    /// The answers recorded for the folder in exactly this state; none when
    /// none were, or its file is no valid record of that state.
    LookupAnswers load(const LookupFolder& folder) const;

    /// Records the folder's answers in this state. The record is written
    /// beside the folder's file and renamed over it, so that a reader (another
    /// shell) sees the old record or the new one, never a mixture. When the
    /// cache folder cannot be written, nothing more is saved by this cache.
    void save(const LookupFolder& folder, const LookupAnswers& answers);

    /// Why this cache keeps nothing: empty when a record can be written in its
    /// folder (made if need be, as the first save makes it; the file written
    /// to find out is removed).
    std::string problem() const;

private:
    std::filesystem::path fileFor(const LookupFolder& folder) const;

    std::optional<std::filesystem::path> directory_;
    bool saving_ = true;
};

}  // namespace kv
