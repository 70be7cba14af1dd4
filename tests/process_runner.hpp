#pragma once
// Runs a binary as its own process for end-to-end tests: a chosen
// environment, standard input from /dev/null, output captured.

#include <filesystem>
#include <map>
#include <string>

namespace kv::testing {

struct ProcessRun {
    bool exited = false;  ///< false: killed by a signal, or stopped after the time limit
    int exitCode = -1;
    std::string output;  ///< standard output
    std::string errors;  ///< standard error
};

/// Runs `binary` in `folder` with the caller's environment minus every KV_*
/// variable, plus `environment`; waits at most a minute.
ProcessRun runProcess(const std::filesystem::path& binary, const std::filesystem::path& folder,
                      const std::map<std::string, std::string>& environment);

}  // namespace kv::testing
