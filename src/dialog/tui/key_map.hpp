#pragma once
// Curses key codes to the dialog's own inputs.

#include "dialog/tui/input.hpp"

namespace kv::tui {

/// A key read with wget_wch: `isKeyCode` when it returned KEY_CODE_YES.
/// An Escape is only an Escape here; the reader pairs it with the next
/// character for Alt (terminals send Alt+x as Escape, x).
Input inputFromKey(bool isKeyCode, unsigned key);
/// The key after an Escape: Alt+character when it is a character.
Input altOf(const Input& next);

}  // namespace kv::tui
