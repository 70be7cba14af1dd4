#pragma once
// Runs the real kvshell binary for end-to-end tests: in a given folder, with
// standard input from /dev/null, the test's environment without its KV_*
// variables plus the ones given, and standard output and error into files.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace kv::e2e {

struct ShellRun {
    std::filesystem::path folder;               ///< current folder of the shell
    std::map<std::string, std::string> env;     ///< KV_* variables to set
    std::filesystem::path output;               ///< receives standard output
    std::filesystem::path errors;               ///< receives standard error
};

/// Exit code of the run; -1 when it did not end normally or not within the time limit.
inline int runShellProcess(const ShellRun& run, std::chrono::seconds limit = std::chrono::seconds(60)) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "KV_", 3) != 0) entries.emplace_back(*e);
    for (const auto& [name, value] : run.env) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string binary = KV_SHELL_BINARY;
    char* argv[] = {binary.data(), nullptr};

    const pid_t child = ::fork();
    if (child == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(run.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::chdir(run.folder.c_str()) != 0)
            ::_exit(127);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    if (child < 0) return -1;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kv::e2e
