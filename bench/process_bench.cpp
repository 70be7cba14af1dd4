// The whole kvshell process, from exec until its first dialog call asks to
// leave, against a C program that does nothing; both with their peak memory.
// A third program only opens the libraries the shell opens: the floor.
// kvshell finds every library it loads at start (copies of one small shared
// object, one file each as in a real installation) and a dialog that raises
// the exit request.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.hpp"

extern char** environ;

namespace kv {
namespace {

namespace fs = std::filesystem;

const fs::path kPrograms = KV_BENCH_PROGRAMS_DIR;

/// The libraries the shell loads at start, each as NAME.so.
constexpr std::string_view kLibraries[] = {
    "module1", "module2", "module3", "module4", "module5", "batch", "local",
    "local2",  "KVAL1",   "KVAL2",   "KVAL3",   "KVAL4",   "KVAL5",
};

/// A folder for the shell, its KV_PATH folder and its current folder: the
/// libraries and the dialog, and `others` files of other programs beside
/// them, as a real suite's folder holds thousands.
class SuiteFolder {
public:
    explicit SuiteFolder(int others = 0) {
        for (std::string_view library : kLibraries)
            fs::copy_file(kPrograms / "library" / "empty.so", folder_ / (std::string(library) + ".so"));
        fs::copy_file(kPrograms / "shell" / "dsgrun.so", folder_ / "dsgrun.so");
        for (int i = 0; i < others; ++i)
            std::ofstream(folder_ / ("prog" + std::to_string(100000 + i) + ".so"));
        // Installed a while ago, as a site's folder is.
        const timespec installed[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
        ::utimensat(AT_FDCWD, folder_.path().c_str(), installed, 0);
    }
    const fs::path& path() const { return folder_.path(); }

private:
    support::TemporaryFolder folder_;
};

/// The caller's environment without its KV_* variables.
std::vector<std::string> environmentWithoutKv() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::string_view(*entry).substr(0, 3) != "KV_") entries.emplace_back(*entry);
    return entries;
}

/// Runs a program (its binary, then its arguments) in a folder to its end,
/// with no input and its output discarded; its exit code, -1 when it did not exit.
int runOnce(std::vector<std::string> command, std::vector<std::string>& environment, const fs::path& folder) {
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int descriptor : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, descriptor, "/dev/null",
                                         descriptor == 0 ? O_RDONLY : O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The program's peak resident size in KiB, from one run through exec_peak;
/// nothing when it did not end with 0.
std::optional<long> peakKib(const std::string& binary, std::vector<std::string>& environment,
                            const fs::path& folder) {
    const support::TemporaryFolder scratch;
    const fs::path report = scratch.path() / "peak";
    if (runOnce({KV_EXEC_PEAK_BINARY, report.string(), binary}, environment, folder) != 0)
        return std::nullopt;
    std::ifstream in(report);
    long kib = 0;
    if (!(in >> kib)) return std::nullopt;
    return kib;
}

void timeProcess(benchmark::State& state, const std::string& binary, std::vector<std::string> environment,
                 int others = 0) {
    // Both run in the shell's KV_PATH folder, which its drive maps: its
    // current folder can be read, as at a real start.
    const SuiteFolder programs(others);
    environment.push_back("KV_PATH=" + programs.path().string());
    environment.push_back("KV_DRIVES=Z=" + programs.path().string());
    // The shell's lookup cache of its own, kept from the first run (the one
    // that takes the peak memory) to the timed ones, as from one start of a
    // site's shell to the next.
    const support::TemporaryFolder cache;
    environment.push_back("KV_CACHE_DIR=" + cache.path().string());
    // Its peak memory from one run outside the timing.
    const std::optional<long> peak = peakKib(binary, environment, programs.path());
    if (!peak) {
        state.SkipWithError("the process did not end with 0 when its peak memory was taken");
        return;
    }
    for (auto _ : state) {
        const int exitCode = runOnce({binary}, environment, programs.path());
        if (exitCode != 0) {
            state.SkipWithError(("the process ended with " + std::to_string(exitCode)).c_str());
            break;
        }
    }
    state.counters["peak_rss_kib"] = static_cast<double>(*peak);
}

void BM_ShellProcess(benchmark::State& state) { timeProcess(state, KV_SHELL_BINARY, environmentWithoutKv()); }
BENCHMARK(BM_ShellProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same start with other programs' files beside the libraries.
void BM_ShellProcessInABigFolder(benchmark::State& state) {
    timeProcess(state, KV_SHELL_BINARY, environmentWithoutKv(), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ShellProcessInABigFolder)->Arg(3000)->Arg(30000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_NoopProcess(benchmark::State& state) { timeProcess(state, KV_NOOP_BINARY, environmentWithoutKv()); }
BENCHMARK(BM_NoopProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the libraries alone cost: opening them is part of the shell's start,
// and on some machines (a virtual machine whose page mappings are slow) it
// alone takes more than the no-op process.
void BM_LoadsOnlyProcess(benchmark::State& state) {
    timeProcess(state, KV_LOADS_ONLY_BINARY, environmentWithoutKv());
}
BENCHMARK(BM_LoadsOnlyProcess)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kv

BENCHMARK_MAIN();
