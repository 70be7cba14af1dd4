/*
 * Starts a binary with posix_spawn and collects how it ended and what it wrote. The file actions
 * give the child its streams and folder, leaving the caller's own untouched, while its environment
 * merges the inherited entries with the run's own. waitFor then polls until the child ends or is
 * killed, and only after that are the two capture files read back. They lie in a temporary folder
 * that goes when runProcess returns.
 */
#include "support/process_runner.hpp"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "support/temporary_folder.hpp"

extern char** environ;

namespace kv::support {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> childEnvironment(const std::map<std::string, std::string>& environment) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (inheritedByTheRun(*entry, environment)) entries.emplace_back(*entry);
    for (std::string& entry : addedEntries(environment)) entries.push_back(std::move(entry));
    return entries;
}

/// Polls for the child's end, killing it after the time limit; its wait
/// status, none when the wait itself failed.
std::optional<int> waitFor(pid_t child) {
    // The steady clock keeps the limit at one minute even if the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    for (;;) {
        // With WNOHANG a result of 0 means the child still runs, so the loop goes on to the
        // deadline check and the pause of 10 ms.
        pid_t waited = waitpid(child, &status, WNOHANG);
        if (waited == child) return status;
        if (waited < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Even a killed child must be waited for, or it stays a zombie; the blocking wait is
            // repeated when a signal interrupts it.
            while ((waited = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
            }
            if (waited != child) return std::nullopt;
            return status;
        }
        const timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
    }
}

}  // namespace

ProcessRun runProcess(const fs::path& binary, const fs::path& folder,
                      const std::map<std::string, std::string>& environment,
                      const std::vector<std::string>& arguments) {
    const TemporaryFolder capture;
    const fs::path out = capture / "output";
    const fs::path err = capture / "errors";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    // envp and argv hold bare pointers into entries, program and words, so those strings must stay
    // alive and unchanged until posix_spawn returns.
    std::vector<std::string> entries = childEnvironment(runEnvironment(environment, capture / "cache"));
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = binary.string();
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    ProcessRun run;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    const std::optional<int> status = waitFor(child);
    // An exit with 3 gives exited true, exitCode 3 and signal 0; a child killed at the time limit
    // gives false, -1 and SIGKILL.
    run.exited = status && WIFEXITED(*status);
    run.exitCode = run.exited ? WEXITSTATUS(*status) : -1;
    run.signal = status && WIFSIGNALED(*status) ? WTERMSIG(*status) : 0;
    run.output = readFile(out);
    run.errors = readFile(err);
    return run;
}

}  // namespace kv::support
