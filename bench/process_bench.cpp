// The whole kvshell process, from exec until its first dialog call asks to
// leave, against a C program that does nothing; both with their peak memory.
// kvshell finds every library it loads at start (copies of one small shared
// object, one file each as in a real installation) and a dialog that raises
// the exit request.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "host/fake/temporary_folder.hpp"

extern char** environ;

namespace kv {
namespace {

namespace fs = std::filesystem;

const fs::path kPrograms = KV_BENCH_PROGRAMS_DIR;

/// The libraries the shell loads at start, each as NAME.so.
constexpr std::string_view kLibraries[] = {
    "module1", "module2", "module3", "module4", "module5", "batch", "local", "local2",
    "KVAL1",   "KVAL2",   "KVAL3",   "KVAL4",   "KVAL5",
};

/// A program folder for the shell: the libraries and the dialog.
class ProgramFolder {
public:
    ProgramFolder() {
        for (std::string_view library : kLibraries)
            fs::copy_file(kPrograms / "library" / "empty.so", folder_ / (std::string(library) + ".so"));
        fs::copy_file(kPrograms / "shell" / "dsgrun.so", folder_ / "dsgrun.so");
    }
    const fs::path& path() const { return folder_.path(); }

private:
    fake::TemporaryFolder folder_;
};

/// The caller's environment without its KV_* variables.
std::vector<std::string> environmentWithoutKv() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::string_view(*entry).substr(0, 3) != "KV_") entries.emplace_back(*entry);
    return entries;
}

/// Runs a binary in a folder to its end, with no input and its output
/// discarded; its exit code (-1 when it did not exit) and its peak resident size.
struct Run {
    int exitCode = -1;
    long peakKib = 0;
};

Run runOnce(const std::string& binary, std::vector<std::string>& environment, const fs::path& folder) {
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = binary;
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int descriptor : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, descriptor, "/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Run run;
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) return run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKib = usage.ru_maxrss;
    return run;
}

void timeProcess(benchmark::State& state, const std::string& binary, std::vector<std::string> environment) {
    // Both run in the shell's program folder, which its drive maps: its
    // current folder can be read, as at a real start.
    const ProgramFolder programs;
    environment.push_back("KV_PATH=" + programs.path().string());
    environment.push_back("KV_DRIVES=Z=" + programs.path().string());
    long peakKib = 0;
    for (auto _ : state) {
        const Run run = runOnce(binary, environment, programs.path());
        if (run.exitCode != 0) {
            state.SkipWithError(("the process ended with " + std::to_string(run.exitCode)).c_str());
            break;
        }
        peakKib = std::max(peakKib, run.peakKib);
    }
    state.counters["peak_rss_kib"] = static_cast<double>(peakKib);
}

void BM_ShellProcess(benchmark::State& state) { timeProcess(state, KV_SHELL_BINARY, environmentWithoutKv()); }
BENCHMARK(BM_ShellProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_NoopProcess(benchmark::State& state) { timeProcess(state, KV_NOOP_BINARY, environmentWithoutKv()); }
BENCHMARK(BM_NoopProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv

BENCHMARK_MAIN();
