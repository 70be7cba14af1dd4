#pragma once
// Breaking a note's text into the lines of its box.

#include <string>
#include <vector>

namespace kv::dialog {

/// Lines of at most `width` characters. A line breaks at its last blank
/// (which is dropped) or after its last backslash or slash, so that a path
/// breaks between its folders rather than inside a name; only a word longer
/// than the line is cut.
std::vector<std::wstring> wrapLines(const std::wstring& text, std::size_t width);

}  // namespace kv::dialog
