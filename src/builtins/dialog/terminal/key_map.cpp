/*
 * Translates what curses read into the dialog's inputs by table lookup, keeping key codes and
 * characters apart. Ctrl+Left and Ctrl+Right have no fixed codes, so ofTerminal looks them up once
 * the screen is open and the caller passes them to each inputFromKey. altOf is applied to the
 * input that follows an Escape.
 */
#include "builtins/dialog/terminal/key_map.hpp"

#include <curses.h>
#include <term.h>

namespace kv::dialog {

namespace {

using K = Input::Kind;

struct KeyCode {
    int code;
    K kind;
};

// A mouse event yields only the kind Click: row and col stay 0 until the reader fills them in.
constexpr KeyCode kKeyCodes[] = {
    {KEY_UP, K::Up},         {KEY_DOWN, K::Down},   {KEY_LEFT, K::Left},           {KEY_RIGHT, K::Right},
    {KEY_HOME, K::Home},     {KEY_END, K::End},     {KEY_PPAGE, K::PageUp},        {KEY_NPAGE, K::PageDown},
    {KEY_BTAB, K::BackTab},  {KEY_ENTER, K::Enter}, {KEY_BACKSPACE, K::Backspace}, {KEY_DC, K::Delete},
    {KEY_RESIZE, K::Resize}, {KEY_MOUSE, K::Click},
};

struct CharCode {
    unsigned code;
    K kind;
};

constexpr CharCode kControlChars[] = {
    {'\t', K::Tab},        {'\n', K::Enter},     {'\r', K::Enter},     {0x1b, K::Escape},
    {0x7f, K::Backspace},  {0x08, K::Backspace}, {0x03, K::Interrupt}, {0x15, K::ClearToStart},
    {0x0b, K::ClearToEnd}, {0x0c, K::Repaint},
};

/// The key code curses gave the terminal's capability `name`, or -1.
int extendedKeyCode(const char* name) {
    const char* sequence = tigetstr(name);
    // tigetstr returns null for an absent capability and -1 for a name that is not a string
    // capability.
    if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) return -1;
    const int code = key_defined(sequence);
    return code > 0 ? code : -1;
}

}  // namespace

ExtendedKeys ExtendedKeys::ofTerminal() { return {extendedKeyCode("kLFT5"), extendedKeyCode("kRIT5")}; }

Input inputFromKey(bool isKeyCode, unsigned key, const ExtendedKeys& extended) {
    // The two ranges overlap: 0x102 is KEY_DOWN as a key code but a letter as a character.
    if (isKeyCode) {
        if (key >= static_cast<unsigned>(KEY_F(1)) && key <= static_cast<unsigned>(KEY_F(12)))
            return Input::function(static_cast<int>(key - KEY_F0));
        // An unknown extended key is -1 and so matches no real key code.
        if (static_cast<int>(key) == extended.wordLeft) return Input::key(K::WordLeft);
        if (static_cast<int>(key) == extended.wordRight) return Input::key(K::WordRight);
        for (const KeyCode& k : kKeyCodes)
            if (static_cast<unsigned>(k.code) == key) return Input::key(k.kind);
        return {};
    }
    for (const CharCode& c : kControlChars)
        if (c.code == key) return Input::key(c.kind);
    // Control characters outside the table are dropped, such as 0x01.
    if (key < 0x20) return {};
    return Input::character(static_cast<char32_t>(key));
}

Input altOf(const Input& next) {
    if (next.kind != K::Char) return next;
    char32_t c = next.ch;
    // Only ASCII capitals are lowered: 'X' becomes 'x', while U+00C4 stays as it is.
    if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    return Input::alt(c);
}

}  // namespace kv::dialog
