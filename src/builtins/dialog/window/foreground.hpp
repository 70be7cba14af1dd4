#pragma once
// Handing the keyboard between kvshell's window and the console its
// programs run in, by the system's foreground rules.

#include <windows.h>

namespace kv::dialog {

/// Makes `window` the foreground window with the keyboard. The system lets
/// only the foreground process change the foreground; when another process
/// has it (the console host, while a program ran), this thread shares that
/// window's input for the moment of the change.
void bringToFront(HWND window);

/// Dates the X focus requests that this thread makes next (a box it opens
/// now) from now: Wine dates them with the time of the thread's last
/// message, which may be older than the last change of focus (the window's
/// own second request for the keyboard, made after the key that opens the
/// box was typed but before it arrived), and the X server ignores those.
/// `window` is one of this thread's.
void dateFocusRequestsFromNow(HWND window);

}  // namespace kv::dialog
