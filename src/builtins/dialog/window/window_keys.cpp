#include "builtins/dialog/window/main_window.hpp"

#include "builtins/dialog/logic/request_checks.hpp"

// The clerk's keys, routed before the system's dialog keys see them: the
// function keys, Alt+letter and Enter mean here what they mean in the
// terminal dialog; and which button Enter presses.

namespace kv::dialog {

bool MainWindow::preTranslate(const MSG& message) {
    if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) return false;
    // Alt+letter is taken as the character it makes, after the system has
    // seen the key go down: taken earlier, the Alt key's release alone
    // would open the window menu.
    if (message.message == WM_SYSCHAR) return hotkey(static_cast<unsigned>(message.wParam));
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    const auto key = static_cast<unsigned>(message.wParam);
    if (key >= VK_F1 && key <= VK_F12) return functionKey(static_cast<int>(key - VK_F1 + 1));
    if (message.message == WM_SYSKEYDOWN) return false;
    if (key == VK_RETURN) {
        setStatus({});
        enterKey();
        return true;
    }
    if (key == VK_ESCAPE) return true;  // nothing to close: notes close themselves
    if (key != VK_TAB && key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU) setStatus({});
    return false;
}

bool MainWindow::functionKey(int number) {
    setStatus({});
    if (number == 1) {
        act(helpFor(focusedPart().value_or(focus_), folders_));
        return true;
    }
    if (const auto id = widgetForFunctionKey(number)) {
        activate(*id, false);
        return true;
    }
    return false;
}

bool MainWindow::hotkey(unsigned character) {
    if (character > 0x7F) return false;
    const auto id = widgetForHotkey(static_cast<char32_t>(character));
    if (!id) return false;
    setStatus({});
    activate(*id, false);
    return true;
}

void MainWindow::enterKey() {
    const auto focused = focusedPart();
    if (!focused) return;
    if (const auto button = enterPresses(*focused))
        activate(*button, *button == *focused);
    else
        ::SendMessageW(window_, WM_NEXTDLGCTL, 0, FALSE);  // a field without a button: the next part
}

std::optional<WidgetId> MainWindow::enterPresses(WidgetId focused) {
    switch (widget(focused).kind) {
        case Widget::Kind::Field:
            return appliedBy(focused);
        case Widget::Kind::List:
            return WidgetId::Open;
        case Widget::Kind::Button:
            return focused;
    }
    return std::nullopt;
}

/// Only the button that Enter presses looks like the default one (none in
/// the function code field); drawn anew when the keyboard moves.
void MainWindow::markDefaultButton() {
    const HWND focusedControl = ::GetFocus();
    if (focusedControl == markedFocus_) return;
    markedFocus_ = focusedControl;
    const auto focused = parts_.partOf(focusedControl);
    const std::optional<WidgetId> pressed = focused ? enterPresses(*focused) : std::nullopt;
    for (const Widget& w : widgets()) {
        if (w.kind != Widget::Kind::Button) continue;
        const LONG_PTR style = w.id == pressed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        ::SendMessageW(parts_.part(w.id), BM_SETSTYLE, static_cast<WPARAM>(style), TRUE);
    }
}

}  // namespace kv::dialog
