#pragma once
// A modal box over the main dialog (curses panel): a notice closed with
// Enter, Esc or a click on OK, or a Yes/No question.

#include <functional>
#include <string_view>

namespace kv::dialog {

/// Shows the box until the user answers; true for Yes/OK. redrawBehind
/// repaints the screen under the box after a resize.
bool runModalBox(std::string_view title, std::string_view text, bool question,
                 const std::function<void()>& redrawBehind);

}  // namespace kv::dialog
