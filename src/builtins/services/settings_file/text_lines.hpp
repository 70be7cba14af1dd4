#pragma once
// A text cut into its lines, each with its own line ending, so that a caller
// can change one line and leave every other byte as it was.
//
// Lines end where SimpleIni ends them: at CR LF, at LF or at a lone CR.

#include <cstddef>
#include <optional>
#include <string_view>

namespace kv {

struct TextLine {
    std::size_t offset = 0;    ///< of the line's first byte in the text
    std::string_view content;  ///< the line without its ending
    std::string_view ending;   ///< "\r\n", "\n", "\r", or empty for a last line without one
};

/// Hands out the lines of a text one after the other.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}

    /// The next line; nothing after the last.
    std::optional<TextLine> next();

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace kv
