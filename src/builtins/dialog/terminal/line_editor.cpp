#include "builtins/dialog/terminal/line_editor.hpp"

#include <algorithm>

#include "builtins/dialog/terminal/utf8_text.hpp"

namespace kv::dialog {

namespace {

/// Word boundaries: blanks and the path separators, so that Ctrl+Left in
/// "D:\PAY\BOOKS" stops at each folder.
bool separates(char32_t c) { return c == ' ' || c == '\\' || c == '/'; }

}  // namespace

void LineEditor::load(std::string_view fieldBytes) {
    while (!fieldBytes.empty() && fieldBytes.back() == ' ') fieldBytes.remove_suffix(1);
    std::u32string chars = decodeField(fieldBytes);
    changed_ = false;
    replaceNext_ = false;
    if (chars == chars_) return;
    chars_ = std::move(chars);
    cursor_ = chars_.size();
    scroll_ = 0;
}

void LineEditor::setText(std::string_view bytes) {
    std::u32string chars = decodeField(bytes);
    if (chars != chars_) changed_ = true;
    chars_ = std::move(chars);
    cursor_ = chars_.size();
    scroll_ = 0;
    replaceNext_ = false;
}

std::string LineEditor::bytes() const { return encodeField(chars_); }

std::size_t LineEditor::byteSize() const {
    std::size_t n = 0;
    for (char32_t c : chars_) n += encodedSize(c);
    return n;
}

bool LineEditor::insert(char32_t c) {
    if (accepts_ == Accepts::Digits && (c < '0' || c > '9')) return true;  // swallowed
    if (unprintable(c)) return true;
    if (replaceNext_) {
        chars_.clear();
        cursor_ = 0;
        replaceNext_ = false;
    }
    if (byteSize() + encodedSize(c) > capacity_) {  // the field is full: said on the status line
        stopped_ = true;
        return true;
    }
    chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(cursor_), c);
    ++cursor_;
    changed_ = true;
    return true;
}

void LineEditor::selectAll() {
    cursor_ = chars_.size();
    replaceNext_ = true;
}

bool LineEditor::erase(std::size_t from, std::size_t to) {
    if (from >= to) return false;
    chars_.erase(from, to - from);
    cursor_ = from;
    changed_ = true;
    return true;
}

std::size_t LineEditor::wordLeft() const {
    std::size_t at = cursor_;
    while (at > 0 && separates(chars_[at - 1])) --at;
    while (at > 0 && !separates(chars_[at - 1])) --at;
    return at;
}

std::size_t LineEditor::wordRight() const {
    std::size_t at = cursor_;
    while (at < chars_.size() && !separates(chars_[at])) ++at;
    while (at < chars_.size() && separates(chars_[at])) ++at;
    return at;
}

bool LineEditor::handle(const Input& input) {
    using K = Input::Kind;
    stopped_ = false;
    // A selected text goes as a whole: Backspace, Delete and the clearing keys clear it.
    const bool wholeSelected = selected();
    switch (input.kind) {
        case K::Char:
            return insert(input.ch);
        case K::Backspace:
        case K::Delete:
        case K::ClearToStart:
        case K::ClearToEnd:
            if (wholeSelected) {
                erase(0, chars_.size());
                replaceNext_ = false;
                return true;
            }
            break;
        default:
            break;
    }
    switch (input.kind) {
        case K::Left:
            if (cursor_ > 0) --cursor_;
            break;
        case K::Right:
            if (cursor_ < chars_.size()) ++cursor_;
            break;
        case K::Home:
            cursor_ = 0;
            break;
        case K::End:
            cursor_ = chars_.size();
            break;
        case K::Backspace:
            if (cursor_ == 0) break;
            chars_.erase(--cursor_, 1);
            changed_ = true;
            break;
        case K::Delete:
            if (cursor_ == chars_.size()) break;
            chars_.erase(cursor_, 1);
            changed_ = true;
            break;
        case K::ClearToStart:
            erase(0, cursor_);
            break;
        case K::ClearToEnd:
            erase(cursor_, chars_.size());
            break;
        case K::WordLeft:
            cursor_ = wordLeft();
            break;
        case K::WordRight:
            cursor_ = wordRight();
            break;
        default:
            return false;
    }
    replaceNext_ = false;
    return true;
}

std::size_t LineEditor::scrollFor(std::size_t width) {
    if (width == 0) return scroll_ = cursor_;
    if (chars_.size() <= width) return scroll_ = 0;  // all of it shows
    // One column stays free after the text so the cursor can stand there.
    if (cursor_ < scroll_) scroll_ = cursor_;
    if (cursor_ >= scroll_ + width) scroll_ = cursor_ - width + 1;
    return scroll_;
}

std::size_t LineEditor::cursorColumn(std::size_t width) {
    const std::size_t column = cursor_ - scrollFor(width);
    return width == 0 ? 0 : std::min(column, width - 1);
}

void LineEditor::placeCursor(std::size_t column) {
    cursor_ = std::min(scroll_ + column, chars_.size());
    replaceNext_ = false;
}

}  // namespace kv::dialog
