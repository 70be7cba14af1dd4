#include "host/posix/posix_processes.hpp"

namespace kv {

// Placeholder until process start is written: nothing is started.
PosixProcesses::PosixProcesses(const PathMapper& paths, std::optional<std::string> helpViewer)
    : paths_(paths), helpViewer_(std::move(helpViewer)) {}

int PosixProcesses::start(std::string_view, std::uint32_t) { return 0; }

}  // namespace kv
