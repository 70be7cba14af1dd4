#include "builtins/dialog/window/main_window.hpp"

#include "builtins/dialog/window/foreground.hpp"

// The keyboard handed back from the programs' console to the window at each
// turn, and asked for once more a little later.

namespace kv::dialog {

namespace {

/// Once the programs' console is hidden, the window's focus is given again.
constexpr UINT kKeyboardAgainMilliseconds = 250;

}  // namespace

void MainWindow::handKeyboardBack() {
    // The keyboard comes back from the programs' console while the
    // console still has it, and only then is the console hidden: a
    // console hidden first drops the keyboard to no window, and under
    // Wine that drop may reach the X server after the window's own,
    // earlier dated, request for it, which the server then ignores.
    takeKeyboard();
    MSG pending{};
    ::PeekMessageW(&pending, nullptr, 0, 0, PM_NOREMOVE);  // Wine sends its X requests while it looks
    console_.hide();
    // Asked again once the console's hiding has long been done, with a
    // fresh date: whatever order the two reached the server in, the
    // window ends with the keyboard. Not once the clerk has typed or
    // clicked: the keyboard is here then, and a request dated after a key
    // still on its way would make the X server ignore the one of a box
    // that key opens.
    clerkActed_ = false;
    ::SetTimer(window_, Timer::KeyboardAgain, kKeyboardAgainMilliseconds, nullptr);
}

/// The window in front with the keyboard, in the part that had it.
/// Under Wine without a window manager the X keyboard focus follows only
/// a focus given to the window itself, not to one of its parts.
void MainWindow::takeKeyboard() {
    bringToFront(window_);
    ::SetFocus(window_);
    focus(focus_);
}

/// The same once more, where the clerk may have begun to type: the part
/// that has the keyboard keeps it, and what it holds is not selected.
void MainWindow::takeKeyboardAgain() {
    const HWND part = ::GetFocus();
    bringToFront(window_);
    ::SetFocus(window_);
    ::SetFocus(part != nullptr && ::IsChild(window_, part) ? part : parts_.part(focus_));
}

void MainWindow::keyboardAgainDue() {
    ::KillTimer(window_, Timer::KeyboardAgain);
    const bool inputWaiting = HIWORD(::GetQueueStatus(QS_INPUT)) != 0;
    if (serving_ && !clerkActed_ && !inputWaiting && ::GetForegroundWindow() == window_) takeKeyboardAgain();
}

}  // namespace kv::dialog
