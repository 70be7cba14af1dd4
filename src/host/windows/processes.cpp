#include "host/system/processes.hpp"

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "host/paths/command_line.hpp"
#include "host/help_viewer.hpp"

namespace kv {

/// The programs started without waiting that have not ended yet.
struct SystemProcesses::Started {
    std::vector<HANDLE> processes;
    ~Started() {
        for (const HANDLE process : processes) ::CloseHandle(process);
    }
};

SystemProcesses::SystemProcesses(const PathMapper& paths, std::optional<std::string> helpViewer)
    : paths_(paths), helpViewer_(std::move(helpViewer)), started_(std::make_unique<Started>()) {}
SystemProcesses::~SystemProcesses() = default;

void SystemProcesses::reapEnded() {
    std::erase_if(started_->processes, [this](HANDLE process) {
        if (::WaitForSingleObject(process, 0) != WAIT_OBJECT_0) return false;
        DWORD status = 0;
        if (::GetExitCodeProcess(process, &status) && status != 0) lastFailure_ = static_cast<int>(status);
        ::CloseHandle(process);
        return true;
    });
}

std::size_t SystemProcesses::unreaped() const { return started_->processes.size(); }

std::optional<int> SystemProcesses::lastFailure() {
    reapEnded();
    return std::exchange(lastFailure_, std::nullopt);
}

int SystemProcesses::start(std::string_view commandLine, std::uint32_t flags) {
    reapEnded();
    std::string text(commandLineInField(commandLine));
    const std::vector<std::string> words = splitCommandLine(text);
    if (words.empty()) return 0;
    if (namesHelpViewer(words[0])) {
        // The help file on the system's drive letters (or KV_DRIVES's), in
        // DSONLINE's form with forward slashes, without the pair of slashes
        // a drive's root gives the help request.
        text = quotedArgument(helpViewer_ ? *helpViewer_ : words[0]);
        for (std::size_t i = 1; i < words.size(); ++i) {
            text.push_back(' ');
            text.append(quotedArgument(helpArgumentForHost(words[i], paths_)));
        }
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::vector<char> writable(text.begin(), text.end());
    writable.push_back('\0');
    if (!::CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return 0;
    ::CloseHandle(process.hThread);
    if ((flags & 1) == 0) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        ::CloseHandle(process.hProcess);
    } else {
        // A program of its own that takes the front (the help viewer) may.
        ::AllowSetForegroundWindow(process.dwProcessId);
        started_->processes.push_back(process.hProcess);
    }
    return 1;
}

}  // namespace kv
