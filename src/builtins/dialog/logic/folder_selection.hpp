#pragma once
// The data folder list of the main dialog as every front end keeps it: the
// entries the last scan left in the data block and the selection, kept by
// name across calls.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "record/data_block.hpp"

namespace kv::dialog {

/// The 1-based entry of the block's folder list that holds `name` (in any
/// letter case), or nothing.
std::optional<int> listedEntry(const DataBlock& block, std::string_view name);

class FolderSelection {
public:
    struct Entry {
        int index;         ///< 1-based position in the data block's folder list
        std::string name;  ///< the entry's bytes without trailing blanks
    };

    /// Takes the first `folder count` entries that are not blank. The
    /// selection stays on the same name when it is still listed, else on the
    /// entry the list index names, else on the first entry.
    void load(const DataBlock& block);
    /// Writes the selection as the 1-based list index; nothing when empty.
    void store(DataBlock& block) const;

    const std::vector<Entry>& entries() const { return entries_; }
    /// The scan filled every entry of the data block: there may be more folders.
    bool full() const { return entries_.size() >= kFolderListEntries; }
    std::optional<std::size_t> selected() const { return selected_; }
    const Entry* selectedEntry() const { return selected_ ? &entries_[*selected_] : nullptr; }
    void select(std::size_t position);
    /// The selection on the entry of that name, in any letter case; false
    /// (the selection as it was) when none is listed so.
    bool selectNamed(std::string_view name);
    /// Whether a folder of that name is listed, in any letter case.
    bool listed(std::string_view name) const;

protected:
    std::vector<Entry> entries_;
    std::optional<std::size_t> selected_;
};

}  // namespace kv::dialog
