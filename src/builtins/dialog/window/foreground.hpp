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

}  // namespace kv::dialog
