#pragma once
// Curses key codes to the dialog's own inputs.

#include "builtins/dialog/terminal/input.hpp"

namespace kv::dialog {

/// Key codes that curses gives only to terminals whose description has them
/// (Ctrl+Left and Ctrl+Right), learnt once the screen is open; -1: none.
struct ExtendedKeys {
    int wordLeft = -1;
    int wordRight = -1;

    /// The codes of the open screen's terminal.
    static ExtendedKeys ofTerminal();
};

/// A key read with wget_wch: `isKeyCode` when it returned KEY_CODE_YES.
/// An Escape is only an Escape here; the reader pairs it with the next
/// character for Alt (terminals send Alt+x as Escape, x).
Input inputFromKey(bool isKeyCode, unsigned key, const ExtendedKeys& extended = {});
/// The key after an Escape: Alt+character when it is a character.
Input altOf(const Input& next);

}  // namespace kv::dialog
