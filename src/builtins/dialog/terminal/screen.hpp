#pragma once
// Draws the main dialog on the current curses screen. Thin: every decision
// about what is shown lives in MainForm and Layout.

#include <string_view>

#include "builtins/dialog/terminal/layout.hpp"
#include "builtins/dialog/terminal/main_form.hpp"
#include "record/data_block.hpp"

namespace kv::dialog {

/// Colour pairs, set up once per screen when the terminal has colours.
void initScreenColours();
/// Draws everything into the standard screen (no refresh); a status line,
/// when there is one, in place of the key hints.
void drawMainScreen(MainForm& form, const DataBlock& block, const Layout& layout,
                    std::string_view status = {});
/// Puts the terminal cursor where the focused field wants it.
void placeCursor(MainForm& form, const Layout& layout);

}  // namespace kv::dialog
