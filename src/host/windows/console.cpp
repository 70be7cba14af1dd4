#include "host/system/console.hpp"

#include <windows.h>
#include <io.h>

#include <string>

namespace kv {

namespace {

void writeAll(HANDLE handle, std::string_view text) {
    while (!text.empty()) {
        DWORD written = 0;
        if (!::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
            written == 0)
            return;  // nowhere to write to: the text is lost, the shell goes on
        text.remove_prefix(written);
    }
}

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

/// The system's handle of a stream: the process's standard handle for the
/// usual descriptor, else the C run-time's handle of the descriptor given.
HANDLE streamHandle(int descriptor, int usual, DWORD standard) {
    if (descriptor == usual) return ::GetStdHandle(standard);
    return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

}  // namespace

SystemConsole::SystemConsole(StandardStreams streams) : streams_(streams) {}

bool SystemConsole::gone() { return false; }

void SystemConsole::writeAt(int line, int column, std::string_view text) {
    const HANDLE output = streamHandle(streams_.output, 1, STD_OUTPUT_HANDLE);
    if (!isConsole(output)) {
        writeAll(output, std::string(text) + "\n");
        return;
    }
    ::SetConsoleCursorPosition(output, COORD{static_cast<SHORT>(column - 1), static_cast<SHORT>(line - 1)});
    writeAll(output, text);
}

char SystemConsole::readChar() {
    const HANDLE input = streamHandle(streams_.input, 0, STD_INPUT_HANDLE);
    DWORD mode = 0;
    const bool console = ::GetConsoleMode(input, &mode) != 0;
    // Someone is there to press one; a pipe or a file answers at once.
    if (console)
        writeAll(streamHandle(streams_.output, 1, STD_OUTPUT_HANDLE),
                 std::string(" ") + std::string(kPressAKey));
    // One key, without waiting for Enter, as on a terminal elsewhere.
    if (console) ::SetConsoleMode(input, mode & ~static_cast<DWORD>(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT));
    char c = '\0';
    DWORD got = 0;
    if (!::ReadFile(input, &c, 1, &got, nullptr) || got != 1) c = '\0';
    if (console) ::SetConsoleMode(input, mode);
    return c;
}

void SystemConsole::diagnostic(std::string_view line) {
    writeAll(streamHandle(streams_.error, 2, STD_ERROR_HANDLE), std::string(line) + "\n");
}

}  // namespace kv
