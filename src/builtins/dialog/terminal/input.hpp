#pragma once
// One keyboard or mouse event of the terminal dialog, in terms of its own,
// so that the dialog's logic can be driven without a terminal.

namespace kv::dialog {

struct Input {
    enum class Kind {
        None,
        Char,      ///< a printable character: ch
        Alt,       ///< Alt with a character: ch (lower case)
        Function,  ///< F1..F12: number
        Up,
        Down,
        Left,
        Right,
        Home,
        End,
        PageUp,
        PageDown,
        Tab,
        BackTab,
        Enter,
        Escape,
        Backspace,
        Delete,
        WordLeft,
        WordRight,  ///< Ctrl+Left, Ctrl+Right
        ClearToStart,
        ClearToEnd,  ///< Ctrl+U, Ctrl+K
        Interrupt,   ///< Ctrl+C, read as a key while the dialog has the terminal
        Repaint,     ///< Ctrl+L: draw the whole screen anew
        Resize,
        Closed,  ///< the terminal gives no more input
        Click,   ///< left button at row, col; doubleClick for a double click
        WheelUp,
        WheelDown,
    };
    Kind kind = Kind::None;
    char32_t ch = 0;
    int number = 0;
    int row = 0;
    int col = 0;
    bool doubleClick = false;

    static Input key(Kind kind) { return Input{kind}; }
    static Input character(char32_t c) { return Input{Kind::Char, c}; }
    static Input alt(char32_t c) { return Input{Kind::Alt, c}; }
    static Input function(int n) { return Input{Kind::Function, 0, n}; }
    static Input click(int row, int col, bool twice = false) {
        return Input{Kind::Click, 0, 0, row, col, twice};
    }
};

}  // namespace kv::dialog
