#include "builtins/dialog/terminal/terminal_input.hpp"

#include <curses.h>

#include "builtins/dialog/terminal/key_map.hpp"

namespace kv::dialog {

namespace {

/// How long to wait for the key that makes an Escape an Alt: terminals send
/// both bytes together, a person pressing Esc alone sends nothing after it.
constexpr int kAltWaitMs = 40;
constexpr int kReadAttempts = 5;

Input readKey(const ExtendedKeys& extended) {
    wint_t key = 0;
    const int status = get_wch(&key);
    if (status == ERR) return {};
    return inputFromKey(status == KEY_CODE_YES, static_cast<unsigned>(key), extended);
}

Input mouseInput() {
    MEVENT event{};
    if (getmouse(&event) != OK) return {};
    if (event.bstate & BUTTON4_PRESSED) return Input::key(Input::Kind::WheelUp);
#ifdef BUTTON5_PRESSED
    if (event.bstate & BUTTON5_PRESSED) return Input::key(Input::Kind::WheelDown);
#endif
    if (event.bstate & BUTTON1_DOUBLE_CLICKED) return Input::click(event.y, event.x, true);
    if (event.bstate & (BUTTON1_CLICKED | BUTTON1_PRESSED)) return Input::click(event.y, event.x);
    return {};
}

}  // namespace

Input readInput(const ExtendedKeys& extended) {
    wint_t probe = 0;
    int status = ERR;
    // A blocking read fails only when input is gone (or, once, on a signal).
    for (int attempt = 0; attempt < kReadAttempts && status == ERR; ++attempt) status = get_wch(&probe);
    if (status == ERR) return Input::key(Input::Kind::Closed);
    Input input = inputFromKey(status == KEY_CODE_YES, static_cast<unsigned>(probe), extended);
    if (input.kind == Input::Kind::Click) return mouseInput();
    if (input.kind != Input::Kind::Escape) return input;
    timeout(kAltWaitMs);
    const Input next = readKey(extended);
    timeout(-1);
    if (next.kind == Input::Kind::None) return input;
    return altOf(next);
}

}  // namespace kv::dialog
