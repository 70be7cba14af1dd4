#pragma once
// Starting a command line as a new process on a POSIX host, no shell between.

#include <optional>
#include <string>

#include "host/host.hpp"
#include "host/path_mapper.hpp"

namespace kv {

class PosixProcesses : public Processes {
public:
    /// helpViewer: the program that stands in for hh.exe (KV_HELP_VIEWER).
    PosixProcesses(const PathMapper& paths, std::optional<std::string> helpViewer);

    int start(std::string_view commandLine, std::uint32_t flags) override;

private:
    const PathMapper& paths_;
    std::optional<std::string> helpViewer_;
};

}  // namespace kv
