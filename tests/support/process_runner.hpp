#pragma once
// Runs a binary as its own process for end-to-end tests: a chosen
// environment, standard input from /dev/null, output captured.

#include <filesystem>
#include <map>
#include <string_view>
#include <string>
#include <vector>

#include "host/paths/ascii_case.hpp"

namespace kv::support {

struct ProcessRun {
    bool exited = false;  ///< false: killed by a signal, stopped after the time limit, or not waited for
    int exitCode = -1;
    int signal = 0;      ///< POSIX: the signal that ended it, 0 when none did
    std::string output;  ///< standard output
    std::string errors;  ///< standard error
};

/// The value that leaves a variable out of a run's environment, whatever the
/// caller's says (no environment variable can hold a NUL).
inline const std::string kUnsetVariable(1, '\0');

/// Runs `binary` with `arguments` in `folder` with the caller's environment
/// as inheritedByTheRun passes it, plus runEnvironment(environment) (less
/// the variables set to kUnsetVariable); waits at most a minute. The output is captured outside `folder`,
/// which holds only what the binary leaves there.
ProcessRun runProcess(const std::filesystem::path& binary, const std::filesystem::path& folder,
                      const std::map<std::string, std::string>& environment,
                      const std::vector<std::string>& arguments = {});

/// Whether a variable of the caller's environment ("NAME=value") passes to
/// the run: not a KV_* one, and not one the run sets itself, whose value
/// would otherwise come second and be ignored (names compared ignoring case,
/// as Windows compares them).
inline bool inheritedByTheRun(std::string_view entry, const std::map<std::string, std::string>& environment) {
    if (entry.substr(0, 3) == "KV_") return false;
    const std::string_view name = entry.substr(0, entry.find('='));
    for (const auto& [set, value] : environment)
        if (equalIgnoringCase(set, name)) return false;
    return true;
}

/// The "NAME=value" entries that `environment` adds to the run's, in order.
inline std::vector<std::string> addedEntries(const std::map<std::string, std::string>& environment) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : environment)
        if (value != kUnsetVariable) entries.push_back(name + "=" + value);
    return entries;
}

/// The variables a run adds to the caller's environment: `environment`, and
/// the lookup cache in `scratch` unless it names one, so that a test starts
/// with no cache and leaves nothing in the user's.
inline std::map<std::string, std::string> runEnvironment(std::map<std::string, std::string> environment,
                                                         const std::filesystem::path& scratch) {
    environment.try_emplace("KV_CACHE_DIR", scratch.string());
    return environment;
}

}  // namespace kv::support
