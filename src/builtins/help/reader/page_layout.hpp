#pragma once
// A HelpDocument laid out as lines of a given width: paragraphs wrapped at
// blanks, list items with their marker and a hanging indent, table rows,
// headings, and where each link lies. Characters are counted one column each.

#include <string>
#include <utility>
#include <vector>

#include "builtins/help/reader/help_document.hpp"

namespace kv {

struct HelpLine {
    struct Link {
        int column = 0;
        int length = 0;
        int target = 0;  ///< index into HelpDocument::links
    };
    std::u32string text;
    std::vector<Link> links;
    bool heading = false;
};

struct HelpLayout {
    std::vector<HelpLine> lines;
    std::vector<std::pair<std::string, int>> anchors;  ///< name, line where it starts
};

/// Lays out at `width` columns (at least 10).
HelpLayout layOutPage(const HelpDocument& document, int width);

/// UTF-8 as characters; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace kv
