#pragma once
// kvshell's command line: without options it runs the shell; the options
// are for the administrator who installs and checks it.

#include <span>
#include <string>
#include <string_view>

namespace kv {

struct Options {
    enum class Action { Run, Help, Version, Check };
    Action action = Action::Run;
    bool json = false;  ///< --check --json
    std::string error;  ///< what was not understood; empty when all was
};

/// The arguments after the program name.
Options parseOptions(std::span<const char* const> arguments);

/// --help: the usage and the environment variables kvshell reads.
std::string usageText();
/// --version: the version, version date and release text as the main dialog
/// shows them, and the commit the program was built from.
std::string versionText(std::string_view buildCommit);

/// Exit codes of the options; the shell itself ends with its return code.
inline constexpr int kExitUsage = 2;

}  // namespace kv
