#include "dialog/windows/program_console.hpp"

#include <windows.h>

#include <cstdio>

namespace kv::dialog {

namespace {

bool hasHandle(DWORD which) {
    const HANDLE handle = ::GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

/// The C run-time's streams (shared with the programs' DLLs) onto the console.
void reopenStandardStreams(bool input) {
    if (input) std::freopen("CONIN$", "r", stdin);
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

}  // namespace

void ProgramConsole::show() {
    if (own_) {
        ::ShowWindow(::GetConsoleWindow(), SW_SHOW);
        return;
    }
    if (hasHandle(STD_OUTPUT_HANDLE) || ::GetConsoleWindow() != nullptr) return;  // given one: kept
    if (!::AllocConsole()) return;
    own_ = true;
    ::SetConsoleTitleW(L"Payroll and personnel: program");
    reopenStandardStreams(true);
}

void ProgramConsole::hide() {
    if (own_) ::ShowWindow(::GetConsoleWindow(), SW_HIDE);
}

void useParentConsole() {
    if (hasHandle(STD_OUTPUT_HANDLE)) return;
    const bool noInput = !hasHandle(STD_INPUT_HANDLE);
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) reopenStandardStreams(noInput);
}

}  // namespace kv::dialog
