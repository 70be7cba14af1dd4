#pragma once
// Starting a command line as a new process on Windows, no shell between.

#include <optional>
#include <string>

#include "host/host.hpp"
#include "host/path_mapper.hpp"

namespace kv {

class WindowsProcesses : public Processes {
public:
    /// helpViewer: a program that stands in for hh.exe (KV_HELP_VIEWER), if
    /// any. Command lines are the system's own: the mapping is not needed.
    WindowsProcesses(const PathMapper&, std::optional<std::string> helpViewer)
        : helpViewer_(std::move(helpViewer)) {}
    /// The command line (up to a NUL, without trailing blanks) goes to
    /// CreateProcess as it is; when KV_HELP_VIEWER is set, a command line for
    /// hh.exe starts that program with the same arguments. flags 1: do not
    /// wait for the program's end. 1 when started, 0 when it could not be.
    int start(std::string_view commandLine, std::uint32_t flags) override;

private:
    std::optional<std::string> helpViewer_;
};

}  // namespace kv
