/*
 * Cuts a text into lines that are views into it, so the text must outlive them.
 */
#include "builtins/services/settings_file/text_lines.hpp"

namespace kv {

std::optional<TextLine> LineCursor::next() {
    if (position_ >= text_.size()) return std::nullopt;
    const std::size_t start = position_;
    std::size_t end = text_.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text_.size();
    std::size_t endingSize = end < text_.size() ? 1 : 0;
    // The search stops at the CR of a CR LF; without this the LF would come out as an empty line
    // of its own.
    if (text_.substr(end, 2) == "\r\n") endingSize = 2;
    position_ = end + endingSize;
    return TextLine{start, text_.substr(start, end - start), text_.substr(end, endingSize)};
}

}  // namespace kv
