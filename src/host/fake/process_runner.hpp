#pragma once
// Runs a binary as its own process for end-to-end tests: a chosen
// environment, standard input from /dev/null, output captured.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kv::fake {

struct ProcessRun {
    bool exited = false;  ///< false: killed by a signal, stopped after the time limit, or not waited for
    int exitCode = -1;
    std::string output;  ///< standard output
    std::string errors;  ///< standard error
};

/// Runs `binary` with `arguments` in `folder` with the caller's environment
/// minus every KV_* variable, plus runEnvironment(environment); waits at most
/// a minute. The output is captured outside `folder`, which holds only what
/// the binary leaves there.
ProcessRun runProcess(const std::filesystem::path& binary, const std::filesystem::path& folder,
                      const std::map<std::string, std::string>& environment,
                      const std::vector<std::string>& arguments = {});

/// The variables a run adds to the caller's environment: `environment`, and
/// the lookup cache in `scratch` unless it names one, so that a test starts
/// with no cache and leaves nothing in the user's.
inline std::map<std::string, std::string> runEnvironment(std::map<std::string, std::string> environment,
                                                         const std::filesystem::path& scratch) {
    environment.try_emplace("KV_CACHE_DIR", scratch.string());
    return environment;
}

}  // namespace kv::fake
