#include "builtins/dialog/terminal/folder_list.hpp"
#include "host/paths/ascii_case.hpp"

#include <algorithm>

namespace kv::dialog {

void FolderList::moveBy(long delta) {
    if (entries_.empty()) return;
    const long last = static_cast<long>(entries_.size()) - 1;
    const long from = selected_ ? static_cast<long>(*selected_) : 0;
    selected_ = static_cast<std::size_t>(std::clamp(from + delta, 0L, last));
}

bool FolderList::jumpToLetter(char32_t letter) {
    if (letter > 0x7F) return false;
    const char wanted = upperAscii(static_cast<char>(letter));
    const std::size_t n = entries_.size();
    const std::size_t start = selected_ ? *selected_ + 1 : 0;
    // The next entry after the selection that starts with the letter, round the end.
    for (std::size_t k = 0; k < n; ++k) {
        const Entry& e = entries_[(start + k) % n];
        if (upperAscii(e.name[0]) == wanted) {
            selected_ = (start + k) % n;
            return true;
        }
    }
    return true;
}

bool FolderList::handle(const Input& input, std::size_t pageSize) {
    using K = Input::Kind;
    const long page = static_cast<long>(std::max<std::size_t>(pageSize, 1));
    switch (input.kind) {
        case K::Up:
            moveBy(-1);
            return true;
        case K::Down:
            moveBy(1);
            return true;
        case K::WheelUp:
            moveBy(-3);
            return true;
        case K::WheelDown:
            moveBy(3);
            return true;
        case K::PageUp:
            moveBy(-page);
            return true;
        case K::PageDown:
            moveBy(page);
            return true;
        case K::Home:
            moveBy(-static_cast<long>(entries_.size()));
            return true;
        case K::End:
            moveBy(static_cast<long>(entries_.size()));
            return true;
        case K::Char:
            return input.ch != ' ' && jumpToLetter(input.ch);
        default:
            return false;
    }
}

std::size_t FolderList::top(std::size_t rows) {
    if (rows == 0 || entries_.size() <= rows) return top_ = 0;
    top_ = std::min(top_, entries_.size() - rows);
    if (selected_) {
        if (*selected_ < top_) top_ = *selected_;
        if (*selected_ >= top_ + rows) top_ = *selected_ - rows + 1;
    }
    return top_;
}

}  // namespace kv::dialog
