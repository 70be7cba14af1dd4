/*
 * Starts programs from Windows command lines and keeps track of those not waited for. start splits
 * the line, swaps in the help viewer where needed, spawns, then either waits or stores the process
 * id in unreaped_. reapEnded later clears that list and notes failures, which lastFailure hands
 * out.
 */
#include "host/posix/posix_processes.hpp"

#include <algorithm>
#include <utility>

#include "host/command_line.hpp"
#include "host/posix/help_viewer.hpp"
#include "host/posix/process_spawn.hpp"

namespace kv {

PosixProcesses::PosixProcesses(const PathMapper& paths, std::optional<std::string> helpViewer)
    : paths_(paths), helpViewer_(std::move(helpViewer)) {}

// Programs still running are left to run; the system reaps them after the shell ends.
PosixProcesses::~PosixProcesses() { reapEnded(); }

int PosixProcesses::start(std::string_view commandLine, std::uint32_t flags) {
    reapEnded();
    std::vector<std::string> words = splitCommandLine(commandLineInField(commandLine));
    if (words.empty()) return 0;
    if (namesHelpViewer(words[0])) {
        const std::optional<std::string> viewer = helpViewerProgram(helpViewer_);
        if (!viewer) return 0;
        words[0] = *viewer;
        for (std::size_t i = 1; i < words.size(); ++i) words[i] = helpArgumentForHost(words[i], paths_);
    }
    // Only the lowest bit counts: flags 0 or 2 wait, 1 or 3 do not.
    const bool wait = (flags & 1) == 0;
    const std::optional<pid_t> process = spawnProgram(words, !wait);
    if (!process) return 0;
    if (wait)
        waitForExit(*process);
    else
        unreaped_.push_back(*process);
    return 1;
}

void PosixProcesses::reapEnded() {
    std::erase_if(unreaped_, [this](pid_t process) {
        const std::optional<int> status = reapIfEnded(process);
        // Several failures in one pass leave only the last in list order; a zero status does not
        // erase an earlier failure.
        if (status && *status != 0) lastFailure_ = status;
        return status.has_value();
    });
}

std::optional<int> PosixProcesses::lastFailure() {
    reapEnded();
    // The exchange empties the field, so one failure is reported once.
    return std::exchange(lastFailure_, std::nullopt);
}

}  // namespace kv
