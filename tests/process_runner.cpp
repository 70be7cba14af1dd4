/*
 * Starts a program in a given folder with a controlled environment, waits for it within a time
 * limit and returns its exit state with all it wrote. Output goes through two files in that folder
 * instead of pipes, so a talkative child cannot block while the parent only polls. The file names
 * are fixed, so two runs at once in one folder would overwrite each other's output.
 */
#include "process_runner.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace kv::testing {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> childEnvironment(const std::map<std::string, std::string>& environment) {
    std::vector<std::string> entries;
    // Inherited KV_ settings are left out, so a run sees only those its test passes.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::string_view(*entry).substr(0, 3) != "KV_") entries.emplace_back(*entry);
    for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
    return entries;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Waits for the child, polling, and kills it after the time limit.
int waitFor(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child; its status then tells of a signal, so runProcess reports
            // exited as false.
            waitpid(child, &status, 0);
            break;
        }
        // Ten million nanoseconds, a pause of 10 ms between polls.
        const timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
    }
    return status;
}

}  // namespace

ProcessRun runProcess(const fs::path& binary, const fs::path& folder,
                      const std::map<std::string, std::string>& environment) {
    const fs::path out = folder / ".kv-run-output";
    const fs::path err = folder / ".kv-run-errors";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Actions run in the order added: the output files are opened before the change of folder, so
    // a relative folder still resolves from the parent's.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<std::string> entries = childEnvironment(environment);
    std::vector<char*> envp;
    // These pointers reach into entries, which must stay unchanged until the spawn is done.
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = binary.string();
    char* argv[] = {program.data(), nullptr};

    ProcessRun run;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    const int status = waitFor(child);
    run.exited = WIFEXITED(status);
    // Exit code 7 gives 7; death by a signal gives -1.
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    run.output = readFile(out);
    run.errors = readFile(err);
    fs::remove(out);
    fs::remove(err);
    return run;
}

}  // namespace kv::testing
