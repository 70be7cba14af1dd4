/*
 * Starts a command line as a child process, swapping in the configured help viewer when the first
 * word names the help program, and by default waits for it to end.
 */
#include "host/windows/windows_processes.hpp"

#include <windows.h>

#include <vector>

#include "host/command_line.hpp"
#include "host/help_viewer.hpp"

namespace kv {

int WindowsProcesses::start(std::string_view commandLine, std::uint32_t flags) {
    std::string text(commandLineInField(commandLine));
    const std::vector<std::string> words = splitCommandLine(text);
    if (words.empty()) return 0;
    if (helpViewer_ && namesHelpViewer(words[0]))
        text = "\"" + *helpViewer_ + "\"" + std::string(argumentsAfterProgram(text));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessA takes a non-const, NUL-terminated buffer, hence the copy.
    std::vector<char> writable(text.begin(), text.end());
    writable.push_back('\0');
    if (!::CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0;
    // The result tells only that the process started; its exit code is not read.
    if ((flags & 1) == 0) ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 1;
}

}  // namespace kv
