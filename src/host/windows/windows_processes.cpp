#include "host/windows/windows_processes.hpp"

#include <windows.h>

#include <vector>

#include "host/command_line.hpp"
#include "host/help_viewer.hpp"
#include "record/field.hpp"

namespace kv {

namespace {

std::string commandText(std::string_view commandLine) {
    return std::string(withoutTrailingBlanks(commandLine.substr(0, commandLine.find('\0'))));
}

/// Where the first word of a command line ends (quotes as Windows reads them).
std::size_t programEnd(std::string_view text) {
    std::size_t end = 0;
    bool quoted = false;
    for (; end < text.size(); ++end) {
        if (text[end] == '"') quoted = !quoted;
        else if (!quoted && (text[end] == ' ' || text[end] == '\t')) break;
    }
    return end;
}

}  // namespace

int WindowsProcesses::start(std::string_view commandLine, std::uint32_t flags) {
    std::string text = commandText(commandLine);
    const std::vector<std::string> words = splitCommandLine(text);
    if (words.empty()) return 0;
    if (helpViewer_ && namesHelpViewer(words[0])) text = "\"" + *helpViewer_ + "\"" + text.substr(programEnd(text));
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::vector<char> writable(text.begin(), text.end());
    writable.push_back('\0');
    if (!::CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0;
    if ((flags & 1) == 0) ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 1;
}

}  // namespace kv
