#pragma once
// What a key does in the help view: scrolling, links, back, close. Apart
// from the drawing, so that it is tested without a terminal.

#include <string>

#include "builtins/dialog/terminal/input.hpp"
#include "builtins/help/reader/help_browser.hpp"

namespace kv::dialog {

/// The keys of the help view, as F1 inside it shows them.
inline constexpr std::string_view kHelpViewKeys =
    "Up, Down, PgUp, PgDn, Home, End: scroll. Tab, Shift+Tab: next or previous link. "
    "Enter: follow the link. Backspace: back to the page before. Esc: close the help. F1: these keys.";

struct HelpKeyOutcome {
    enum class Kind { None, Close, ShowKeys, Note };
    Kind kind = Kind::None;
    std::string note;  ///< for Note: what the bottom line says
};

/// Applies one key to the browser.
HelpKeyOutcome handleHelpKey(HelpBrowser& browser, const Input& input);

}  // namespace kv::dialog
