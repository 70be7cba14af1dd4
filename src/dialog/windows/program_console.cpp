#include "dialog/windows/program_console.hpp"

#include <windows.h>

#include "dialog/windows/foreground.hpp"

namespace kv::dialog {

bool ProgramConsole::own() {
    if (own_ < 0) {
        // A console that no other process shares was made for kvshell.exe
        // (a shortcut, Explorer); a prompt's console lists the prompt too.
        DWORD processes[2] = {};
        own_ = ::GetConsoleWindow() != nullptr && ::GetConsoleProcessList(processes, 2) == 1 ? 1 : 0;
    }
    return own_ == 1;
}

void ProgramConsole::show() {
    const HWND console = ::GetConsoleWindow();
    if (console == nullptr) return;
    if (own()) ::ShowWindow(console, SW_SHOW);
    // The clerk types into the programs: the console takes the keyboard,
    // a prompt's console as well as one of our own.
    bringToFront(console);
}

void ProgramConsole::hide() {
    if (own()) ::ShowWindow(::GetConsoleWindow(), SW_HIDE);
}

}  // namespace kv::dialog
