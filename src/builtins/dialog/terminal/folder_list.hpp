#pragma once
// The data folder list of the terminal dialog: the shared selection, moved
// by keys, and scrolled.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "builtins/dialog/terminal/input.hpp"
#include "builtins/dialog/logic/folder_selection.hpp"

namespace kv::dialog {

/// The folder list with the terminal's keys and scrolling.
class FolderList : public dialog::FolderSelection {
public:
    /// Moves the selection (arrows, pages, Home/End, wheel, first letter);
    /// false when the key is not for the list. pageSize: rows shown.
    bool handle(const Input& input, std::size_t pageSize);
    /// First entry shown in `rows` rows, moved just enough to show the selection.
    std::size_t top(std::size_t rows);

private:
    void moveBy(long delta);
    bool jumpToLetter(char32_t letter);

    std::size_t top_ = 0;
};

}  // namespace kv::dialog
