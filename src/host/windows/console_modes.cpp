#include "host/system/console_modes.hpp"

#include <windows.h>

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

namespace kv {

namespace {

/// The console's mode, when the handle is a console.
bool consoleMode(DWORD which, std::uint32_t& mode) {
    DWORD value = 0;
    if (!::GetConsoleMode(::GetStdHandle(which), &value)) return false;
    mode = value;
    return true;
}

}  // namespace

LaunchConsoleModes::LaunchConsoleModes() {
    inputKept_ = consoleMode(STD_INPUT_HANDLE, input_);
    outputKept_ = consoleMode(STD_OUTPUT_HANDLE, output_);
    // A system without virtual-terminal processing refuses the mode: the
    // output stays as it was.
    if (outputKept_)
        ::SetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), output_ | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

LaunchConsoleModes::~LaunchConsoleModes() {
    if (inputKept_) ::SetConsoleMode(::GetStdHandle(STD_INPUT_HANDLE), input_);
    if (outputKept_) ::SetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), output_);
}

}  // namespace kv
