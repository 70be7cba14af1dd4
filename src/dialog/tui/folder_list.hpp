#pragma once
// The data folder list of the main dialog: the entries the last scan left in
// the data block, the selection (kept by name across calls) and scrolling.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dialog/tui/input.hpp"
#include "record/data_block.hpp"

namespace kv::tui {

class FolderList {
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

    /// Moves the selection (arrows, pages, Home/End, wheel, first letter);
    /// false when the key is not for the list. pageSize: rows shown.
    bool handle(const Input& input, std::size_t pageSize);
    void select(std::size_t position);
    /// First entry shown in `rows` rows, moved just enough to show the selection.
    std::size_t top(std::size_t rows);

private:
    void moveBy(long delta);
    bool jumpToLetter(char32_t letter);

    std::vector<Entry> entries_;
    std::optional<std::size_t> selected_;
    std::size_t top_ = 0;
};

}  // namespace kv::tui
