#pragma once
// Editing one fixed-width field of the data block on a single line that
// scrolls sideways: cursor keys, Home/End, Ctrl+Left/Right by word,
// Backspace/Delete, Ctrl+U/Ctrl+K to clear to the start/end, typing.

#include <cstddef>
#include <string>
#include <string_view>

#include "builtins/dialog/terminal/input.hpp"

namespace kv::dialog {

class LineEditor {
public:
    enum class Accepts { Text, Digits };

    /// capacity: the field's width in bytes; typed: the most bytes typing may
    /// make of it (a folder name: 40), when less than the field holds.
    LineEditor(std::size_t capacity, Accepts accepts, std::size_t typed = 0)
        : capacity_(typed != 0 && typed < capacity ? typed : capacity), accepts_(accepts) {}

    /// Shows the field's bytes (trailing blanks are not part of the text).
    /// The same text keeps the cursor; another text puts it at the end.
    void load(std::string_view fieldBytes);
    /// Replaces the text as if typed (the field counts as changed when it differs).
    void setText(std::string_view bytes);
    /// The text as field bytes; store it only when changed().
    std::string bytes() const;
    bool changed() const { return changed_; }

    /// Applies one key; false when the key is not for the editor.
    bool handle(const Input& input);
    /// The last key typed a character that the field had no room for.
    bool stoppedAtLimit() const { return stopped_; }
    /// The next character typed replaces the whole text (a digit field that
    /// has just got the focus).
    void armReplace() { replaceNext_ = true; }
    void disarmReplace() { replaceNext_ = false; }
    /// A field just entered: the cursor at the end, the whole text selected,
    /// so that typing replaces it, Backspace clears it and a cursor key keeps it.
    void selectAll();
    /// The whole text is selected (drawn so).
    bool selected() const { return replaceNext_ && !chars_.empty(); }

    std::u32string_view chars() const { return chars_; }
    std::size_t cursor() const { return cursor_; }
    /// First character shown in a window of `width` columns, moved just
    /// enough to keep the cursor inside it.
    std::size_t scrollFor(std::size_t width);
    /// The window column the cursor stands on, scrolled as scrollFor: at most
    /// the last column, so that in a field the text fills exactly it stands on
    /// the last character rather than on the field's closing bracket.
    std::size_t cursorColumn(std::size_t width);
    /// Puts the cursor on a column of the window last scrolled.
    void placeCursor(std::size_t column);

private:
    bool insert(char32_t c);
    bool erase(std::size_t from, std::size_t to);
    std::size_t wordLeft() const;
    std::size_t wordRight() const;
    std::size_t byteSize() const;

    std::size_t capacity_;
    Accepts accepts_;
    std::u32string chars_;
    std::size_t cursor_ = 0;
    std::size_t scroll_ = 0;
    bool changed_ = false;
    bool replaceNext_ = false;
    bool stopped_ = false;
};

}  // namespace kv::dialog
