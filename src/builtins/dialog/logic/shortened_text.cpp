#include "builtins/dialog/logic/shortened_text.hpp"

namespace kv::dialog {

namespace {

constexpr std::size_t kElisionSize = 3;  // "..."

template <typename Char>
bool separator(Char c) {
    return c == Char('\\') || c == Char('/');
}

/// The longest start of `text` of at most `room` that ends after a separator
/// or before a blank; empty when there is none.
template <typename Char>
std::size_t startLength(std::basic_string_view<Char> text, std::size_t room) {
    for (std::size_t length = room; length > 0; --length)
        if (separator(text[length - 1]) || text[length] == Char(' ')) return length;
    return 0;
}

/// Where the longest end of `text` of at most `room` begins: at a separator
/// or a blank; when none is that near the end, the end is cut `room` from it.
template <typename Char>
std::size_t endStart(std::basic_string_view<Char> text, std::size_t room) {
    const std::size_t earliest = text.size() - room;
    for (std::size_t at = earliest; at < text.size(); ++at)
        if (separator(text[at]) || text[at] == Char(' ')) return at;
    return earliest;
}

}  // namespace

template <typename Char>
std::basic_string<Char> shortenedAtBreaks(std::basic_string_view<Char> text, std::size_t width) {
    if (text.size() <= width) return std::basic_string<Char>(text);
    if (width <= kElisionSize) return std::basic_string<Char>(text.substr(0, width));
    const std::size_t room = width - kElisionSize;
    // The start says where (the drive), the end what is meant: the end gets
    // what the start leaves.
    const std::size_t head = startLength(text, room / 2);
    const std::size_t tail = endStart(text, room - head);
    std::basic_string<Char> shown(text.substr(0, head));
    shown.append(kElisionSize, Char('.'));
    shown.append(text.substr(tail));
    return shown;
}

template std::string shortenedAtBreaks<char>(std::string_view, std::size_t);
template std::u32string shortenedAtBreaks<char32_t>(std::u32string_view, std::size_t);

}  // namespace kv::dialog
