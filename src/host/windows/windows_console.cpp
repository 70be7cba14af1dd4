/*
 * Writes and reads text through the process's standard handles, which are looked up again on every
 * call. GetConsoleMode succeeds only on a real console, so its result chooses between cursor
 * placement and a plain line, and between single-key and ordinary reading. Output and diagnostics
 * both end in the same write loop, which gives up silently on failure.
 */
#include "host/windows/windows_console.hpp"

#include <windows.h>

#include <string>

namespace kv {

namespace {

void writeAll(HANDLE handle, std::string_view text) {
    while (!text.empty()) {
        DWORD written = 0;
        // A write may take only part of the text, so the loop goes on with the rest; zero bytes
        // written counts as failure, or it would never end.
        if (!::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) || written == 0)
            return;  // nowhere to write to: the text is lost, the shell goes on
        text.remove_prefix(written);
    }
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

void WindowsConsole::writeAt(int line, int column, std::string_view text) {
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (!isConsole(output)) {
        writeAll(output, std::string(text) + "\n");
        return;
    }
    ::SetConsoleCursorPosition(output, COORD{static_cast<SHORT>(column - 1), static_cast<SHORT>(line - 1)});
    writeAll(output, text);
}

char WindowsConsole::readChar() {
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    const bool console = ::GetConsoleMode(input, &mode) != 0;
    // One key, without waiting for Enter, as on a terminal elsewhere.
    if (console) ::SetConsoleMode(input, mode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
    char c = '\0';
    DWORD got = 0;
    if (!::ReadFile(input, &c, 1, &got, nullptr) || got != 1) c = '\0';
    // The input mode belongs to the console, not to this call, so it is put back even when the
    // read failed.
    if (console) ::SetConsoleMode(input, mode);
    return c;
}

void WindowsConsole::diagnostic(std::string_view line) {
    writeAll(::GetStdHandle(STD_ERROR_HANDLE), std::string(line) + "\n");
}

}  // namespace kv
