#pragma once
// A help page as text blocks, read from its HTML: what a front end lays out
// and shows. Texts are UTF-8.

#include <string>
#include <vector>

namespace kv {

/// A run of text in one style; link is an index into HelpDocument::links, or -1.
struct HelpSpan {
    std::string text;
    int link = -1;
    bool cellStart = false;  ///< in a table row: the first span of a cell after the first
};

struct HelpBlock {
    enum class Kind { Heading, Paragraph, ListItem, TableRow, Preformatted, Rule };
    Kind kind = Kind::Paragraph;
    int depth = 0;       ///< list nesting (ListItem), heading level (Heading), quote indent (others)
    std::string marker;  ///< a list item's bullet or number ("•", "3.")
    std::vector<HelpSpan> spans;
    std::vector<std::string> anchors;  ///< names and ids of the elements that start here
};

struct HelpDocument {
    std::string title;
    std::vector<HelpBlock> blocks;
    std::vector<std::string> links;  ///< link targets (href) as the page writes them
};

}  // namespace kv
