#pragma once
// HTML of a help page into a HelpDocument, parsed with gumbo (an HTML5
// parser that accepts any input, as browsers do).

#include <cstddef>
#include <string_view>

#include "builtins/help/reader/help_document.hpp"

namespace kv {

/// More tags than a help page has: the parser's time grows with the square
/// of the nesting, so a page of more is not parsed.
inline constexpr std::size_t kMaxPageTags = 16384;

/// True when a page holds more than kMaxPageTags tags.
bool tooManyTags(std::string_view html);

/// Reads a page's UTF-8 HTML. Never fails: anything gives some document.
/// Elements nested deeper than a page plausibly nests are read as text only.
HelpDocument readHtmlPage(std::string_view utf8);

}  // namespace kv
