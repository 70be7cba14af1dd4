#pragma once
// Starting a command line as a new process on a POSIX host, no shell between.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "host/host.hpp"
#include "host/path_mapper.hpp"

namespace kv {

class PosixProcesses : public Processes {
public:
    /// helpViewer: the program that stands in for hh.exe (KV_HELP_VIEWER).
    PosixProcesses(const PathMapper& paths, std::optional<std::string> helpViewer);
    ~PosixProcesses() override;
    PosixProcesses(const PosixProcesses&) = delete;
    PosixProcesses& operator=(const PosixProcesses&) = delete;

    /// The command line (up to a NUL, without trailing blanks) is split as
    /// Windows splits it; hh.exe becomes the help viewer with its file
    /// argument mapped to the host (docs/help-viewer.md). flags 1: do not wait
    /// for the program's end. 1 when started, 0 when it could not be.
    int start(std::string_view commandLine, std::uint32_t flags) override;

    /// Reaps the programs started without waiting that have ended since; each
    /// start does this first, so that at most the ones of the last start wait
    /// as zombies. No signal handler is involved, and no other child is touched.
    void reapEnded();
    /// Reaps first: what reapEnded found last, once.
    std::optional<int> lastFailure() override;
    /// Programs started without waiting and not reaped yet.
    std::size_t unreaped() const { return unreaped_.size(); }

private:
    const PathMapper& paths_;
    std::optional<std::string> helpViewer_;
    std::vector<pid_t> unreaped_;
    std::optional<int> lastFailure_;
};

}  // namespace kv
