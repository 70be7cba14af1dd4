/*
 * Starts a command line with CreateProcessA, after swapping in the configured viewer where the
 * line names the help viewer, and waits for the end unless told not to. The reaping methods have
 * nothing to do here, and no failure is recorded for lastFailure to report.
 */
#include "host/system/processes.hpp"

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "host/paths/command_line.hpp"
#include "host/help_viewer.hpp"

namespace kv {

/// Windows keeps no zombies: nothing to remember of a program started.
struct SystemProcesses::Started {};

SystemProcesses::SystemProcesses(const PathMapper& paths, std::optional<std::string> helpViewer)
    : paths_(paths), helpViewer_(std::move(helpViewer)), started_(std::make_unique<Started>()) {}
SystemProcesses::~SystemProcesses() = default;

void SystemProcesses::reapEnded() {}
std::size_t SystemProcesses::unreaped() const { return 0; }
std::optional<int> SystemProcesses::lastFailure() { return std::exchange(lastFailure_, std::nullopt); }

int SystemProcesses::start(std::string_view commandLine, std::uint32_t flags) {
    std::string text(commandLineInField(commandLine));
    const std::vector<std::string> words = splitCommandLine(text);
    // A blank line starts nothing; this also guards words[0] below.
    if (words.empty()) return 0;
    // Only the program is replaced, the arguments stay as typed. The quotes keep a viewer path
    // with blanks in one piece.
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
    // Without waiting, the handles are still closed below; that does not end the process.
    if ((flags & 1) == 0) ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return 1;
}

}  // namespace kv
