#pragma once
// A message shortened to the room a front end has for it, as a person would
// shorten it: its start and its end kept with "..." between, each cut where
// a path or a sentence breaks, so that no folder's name or word is cut
// ("D:\PAYROLL\...\TRULY\NESTED does not exist.").

#include <cstddef>
#include <string>
#include <string_view>

namespace kv::dialog {

/// `text` when it has at most `width` characters; else its start, "..." and
/// its end in at most `width`. The start ends after a backslash or slash or
/// before a blank, the end begins at one of them; only a name or word longer
/// than the room is cut. Defined for bytes and for characters.
template <typename Char>
std::basic_string<Char> shortenedAtBreaks(std::basic_string_view<Char> text, std::size_t width);

}  // namespace kv::dialog
