#pragma once
// Starting a command line as a new process, no shell between; defined in
// posix/processes.cpp and windows/processes.cpp.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "host/host.hpp"
#include "host/paths/path_mapper.hpp"

namespace kv {

class SystemProcesses : public Processes {
public:
    /// helpViewer: the program that stands in for hh.exe (KV_HELP_VIEWER).
    SystemProcesses(const PathMapper& paths, std::optional<std::string> helpViewer);
    ~SystemProcesses() override;
    SystemProcesses(const SystemProcesses&) = delete;
    SystemProcesses& operator=(const SystemProcesses&) = delete;
    /// The command line (up to a NUL, without trailing blanks) starts its
    /// program. On POSIX it is split as Windows splits it, and hh.exe becomes
    /// the help viewer with its file argument mapped to the host
    /// (docs/help-viewer.md); on Windows it goes to CreateProcess as it is,
    /// except that a command line for hh.exe has its file argument written as
    /// the system writes it (through the drive mapping, backslashes), and
    /// starts KV_HELP_VIEWER instead when that is set. flags 1: do not wait
    /// for the program's end. 1 when started, 0 when it could not be.
    int start(std::string_view commandLine, std::uint32_t flags) override;
    /// Reaps the programs started without waiting that have ended since; each
    /// start does this first, so that at most the ones of the last start wait
    /// as zombies. No signal handler is involved, and no other child is
    /// touched. On Windows it closes the handles of the ended ones.
    void reapEnded();
    /// Reaps first: the last failing exit status reapEnded found, once.
    std::optional<int> lastFailure() override;
    /// Programs started without waiting and not reaped yet.
    std::size_t unreaped() const;

private:
    /// The programs started without waiting, as the system names them.
    struct Started;
    const PathMapper& paths_;
    std::optional<std::string> helpViewer_;
    std::unique_ptr<Started> started_;
    std::optional<int> lastFailure_;
};

}  // namespace kv
