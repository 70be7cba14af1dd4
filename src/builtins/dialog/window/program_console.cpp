#include "builtins/dialog/window/program_console.hpp"

#include <windows.h>

#include "builtins/dialog/window/foreground.hpp"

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

namespace {

/// How long the console host may take to answer (it is never busy for long).
constexpr UINT kConsoleAnswerMilliseconds = 200;

/// Lets the console host take a message posted now off its queue before it
/// is asked to take the keyboard. Under Wine the console host dates its
/// request for the X keyboard focus with the time of the last message it
/// took off its queue, and the X server ignores a request older than the
/// last change of focus: after a message box of ours, the console's request
/// would otherwise be older than the window's. The answers to the two
/// messages sent after it come once the host has turned to its queue.
void freshConsoleTime(HWND console) {
    ::PostMessageW(console, WM_NULL, 0, 0);
    for (int answer = 0; answer < 2; ++answer) {
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(console, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kConsoleAnswerMilliseconds, &ignored);
    }
}

}  // namespace

void ProgramConsole::show() {
    const HWND console = ::GetConsoleWindow();
    if (console == nullptr) return;
    freshConsoleTime(console);
    if (own()) ::ShowWindow(console, SW_SHOW);
    // The clerk types into the programs: the console takes the keyboard,
    // a prompt's console as well as one of our own.
    bringToFront(console);
}

void ProgramConsole::hide() {
    if (own()) ::ShowWindow(::GetConsoleWindow(), SW_HIDE);
}

}  // namespace kv::dialog
