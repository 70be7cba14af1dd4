#include "builtins/dialog/window/foreground.hpp"

namespace kv::dialog {

namespace {

/// A message of our own, posted only to be taken off again at once.
constexpr UINT kFreshTime = WM_APP + 0x4B1;

/// Takes one message of our own off the queue, so that the thread's last
/// message is from now. Wine's X driver dates its X focus requests with that
/// message's time, and the X server ignores a request older than the last
/// change of focus (the console's, while the programs ran). The peek takes
/// that message only: a filter of 0 to 0 would take the oldest of any kind.
void freshMessageTime(HWND window) {
    if (::GetWindowThreadProcessId(window, nullptr) != ::GetCurrentThreadId()) return;
    ::PostMessageW(window, kFreshTime, 0, 0);
    MSG message{};
    ::PeekMessageW(&message, window, kFreshTime, kFreshTime, PM_REMOVE);
}

}  // namespace

void dateFocusRequestsFromNow(HWND window) { freshMessageTime(window); }

void bringToFront(HWND window) {
    if (window == nullptr) return;
    freshMessageTime(window);
    const HWND current = ::GetForegroundWindow();
    if (current == window) return;
    const DWORD ours = ::GetCurrentThreadId();
    const DWORD theirs = current != nullptr ? ::GetWindowThreadProcessId(current, nullptr) : 0;
    const bool attached = theirs != 0 && theirs != ours && ::AttachThreadInput(ours, theirs, TRUE);
    ::BringWindowToTop(window);
    ::SetForegroundWindow(window);
    if (attached) ::AttachThreadInput(ours, theirs, FALSE);
}

}  // namespace kv::dialog
