#pragma once
// HTML of a help page into a HelpDocument, parsed with gumbo (an HTML5
// parser that accepts any input, as browsers do).

#include <string_view>

#include "help/reader/help_document.hpp"

namespace kv {

/// Reads a page's UTF-8 HTML. Never fails: anything gives some document.
/// Elements nested deeper than a page plausibly nests are read as text only.
HelpDocument readHtmlPage(std::string_view utf8);

}  // namespace kv
