/*
 * Brings a window to the foreground, joining this thread's input to the foreground window's thread
 * meanwhile, because Windows may otherwise refuse the switch.
 */
#include "dialog/windows/foreground.hpp"

namespace kv::dialog {

void bringToFront(HWND window) {
    if (window == nullptr) return;
    const HWND current = ::GetForegroundWindow();
    if (current == window) return;
    const DWORD ours = ::GetCurrentThreadId();
    const DWORD theirs = current != nullptr ? ::GetWindowThreadProcessId(current, nullptr) : 0;
    const bool attached = theirs != 0 && theirs != ours && ::AttachThreadInput(ours, theirs, TRUE);
    ::BringWindowToTop(window);
    ::SetForegroundWindow(window);
    // Undone only if the join succeeded.
    if (attached) ::AttachThreadInput(ours, theirs, FALSE);
}

}  // namespace kv::dialog
