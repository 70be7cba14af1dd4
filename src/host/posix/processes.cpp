/*
 * Turns a command line into a running process: the line is split into words, a help viewer name
 * gives way to the viewer program, and the words are spawned. Bit 0 of the flags decides whether
 * start blocks until the program ends or keeps its process id in a list. Calls to reapEnded shrink
 * that list and note failures for lastFailure to hand out.
 */
#include "host/system/processes.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "host/paths/command_line.hpp"
#include "host/help_viewer.hpp"
#include "host/system/help_viewer_program.hpp"
#include "host/posix/process_spawn.hpp"

namespace kv {

struct SystemProcesses::Started {
    std::vector<pid_t> processes;
};

SystemProcesses::SystemProcesses(const PathMapper& paths, std::optional<std::string> helpViewer)
    : paths_(paths), helpViewer_(std::move(helpViewer)), started_(std::make_unique<Started>()) {}

// Programs still running are left to run; the system reaps them after the shell ends.
SystemProcesses::~SystemProcesses() { reapEnded(); }

int SystemProcesses::start(std::string_view commandLine, std::uint32_t flags) {
    reapEnded();
    std::vector<std::string> words = splitCommandLine(commandLineInField(commandLine));
    if (words.empty()) return 0;
    if (namesHelpViewer(words[0])) {
        const std::optional<std::string> viewer = helpViewerProgram(helpViewer_);
        if (!viewer) return 0;
        words[0] = *viewer;
        // Mapped for the viewer only; the arguments of other programs go through unchanged.
        for (std::size_t i = 1; i < words.size(); ++i) words[i] = helpArgumentForHost(words[i], paths_);
    }
    const bool wait = (flags & 1) == 0;
    const std::optional<pid_t> process = spawnProgram(words, !wait);
    if (!process) return 0;
    if (wait)
        waitForExit(*process);
    else
        started_->processes.push_back(*process);
    return 1;
}

// An id leaves the list once it has a status. A zero status keeps an earlier failure, so ends of 3
// and then 0 still report 3.
void SystemProcesses::reapEnded() {
    std::erase_if(started_->processes, [this](pid_t process) {
        const std::optional<int> status = reapIfEnded(process);
        if (status && *status != 0) lastFailure_ = status;
        return status.has_value();
    });
}

std::size_t SystemProcesses::unreaped() const { return started_->processes.size(); }

std::optional<int> SystemProcesses::lastFailure() {
    reapEnded();
    return std::exchange(lastFailure_, std::nullopt);
}

}  // namespace kv
