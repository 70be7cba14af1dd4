/*
 * Turns window messages into calls on the window object. procedure() ties the HWND to its
 * MainWindow and passes messages on to handle() once created_ is set. handle() answers them from
 * parts_ and the session state: serving_ decides whether a close or an activation has an effect,
 * and raised_, set here, ends the loop in serve(). Timers and list view notifications branch off
 * to timerDue() and notified().
 */
#include "builtins/dialog/window/main_window.hpp"

#include <commctrl.h>

#include "builtins/dialog/logic/screen_texts.hpp"

// The window procedure: the system's messages to the window, each handed to
// the part of the class whose job it is.

namespace kv::dialog {

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(l);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages sent while the window is still being made get default handling, since the controls
    // handle() relies on may not exist yet.
    if (self && self->created_) return self->handle(message, w, l);
    return ::DefWindowProcW(window, message, w, l);
}

LRESULT MainWindow::handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_SIZE:
            parts_.place();
            return 0;
        case WM_GETMINMAXINFO: {
            const SIZE minimum = parts_.minimumClientSize();
            // The minimum is a client size, but the system wants the outer one. The frame grows
            // outwards from 0,0, so left and top turn negative: 600 wide with 8-pixel borders
            // becomes -8 to 608, hence 616.
            RECT frame{0, 0, minimum.cx, minimum.cy};
            ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CONTROLPARENT);
            auto* info = reinterpret_cast<MINMAXINFO*>(l);
            info->ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
            return 0;
        }
        case WM_DPICHANGED: {
            // The font goes first, so the minimum size already fits the new DPI when the resize
            // below asks for it.
            parts_.applyFont();
            const auto* suggested = reinterpret_cast<const RECT*>(l);
            ::SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                           suggested->right - suggested->left, suggested->bottom - suggested->top,
                           SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
            if (reinterpret_cast<HWND>(l) == parts_.decoration(Decoration::Warning)) {
                const auto dc = reinterpret_cast<HDC>(w);
                ::SetTextColor(dc, RGB(192, 0, 0));
                ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
                return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_BTNFACE));
            }
            break;
        case WM_COMMAND:
            if (HIWORD(w) == BN_CLICKED) {
                if (const auto id = partWithId(LOWORD(w))) activate(*id, true);
                return 0;
            }
            if (HIWORD(w) == EN_MAXTEXT) {  // typing stopped at the field's limit: said, not silent
                if (const auto id = partWithId(LOWORD(w))) setStatus(fieldFullNote(*id));
                return 0;
            }
            break;
        case WM_NOTIFY:
            return notified(*reinterpret_cast<const NMHDR*>(l));
        case WM_TIMER:
            timerDue(w);
            return 0;
        case WM_ACTIVATE:
            // Returning 0 keeps DefWindowProcW from putting the focus on the window itself, so the
            // part remembered in focus_ gets it back.
            if (LOWORD(w) == WA_INACTIVE) {
                if (const auto focused = focusedPart()) focus_ = *focused;
            } else if (serving_) {
                ::SetFocus(parts_.part(focus_));
            }
            return 0;
        case DM_GETDEFID:  // asked by the dialog keys' handling when the keyboard moves
            if (const auto focused = focusedPart())
                if (const auto button = enterPresses(*focused))
                    return MAKELRESULT(kFirstPartId + static_cast<int>(*button), DC_HASDEFID);
            return 0;
        // DefWindowProcW would destroy the window here; a close while not serving is simply
        // swallowed.
        case WM_CLOSE:  // the close box and Alt+F4 are Exit
            if (serving_) raised_ = Request::Exit;
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window_, message, w, l);
}

// leave() kills ViewerWatch and KeyboardAgain but not GiveIcon, so that one can still come due
// while the shell works.
void MainWindow::timerDue(WPARAM timer) {
    switch (timer) {
        case Timer::ViewerWatch:
            viewerWatchDue();
            break;
        case Timer::GiveIcon:
            iconDue();
            break;
        case Timer::KeyboardAgain:
            keyboardAgainDue();
            break;
        default:
            break;
    }
}

LRESULT MainWindow::notified(const NMHDR& header) {
    if (header.hwndFrom != parts_.part(WidgetId::FolderList)) return 0;
    if (header.code == LVN_ITEMCHANGED) {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        // Moving from row 2 to row 5 reports both rows; only the one gaining LVIS_SELECTED counts,
        // and none while filling_ is set.
        if (!filling_ && (change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED)) folderChosen();
    } else if (header.code == NM_DBLCLK) {
        if (parts_.selectedFolder()) activate(WidgetId::Open, false);
    }
    return 0;
}

}  // namespace kv::dialog
