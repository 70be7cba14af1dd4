// The folder scan over folders of 300, 10,000 and 100,000 entries (half
// folders, half files, some hidden or read-only): the POSIX search service and
// the scan step, against a bare readdir + fstatat loop over the same folder.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "shell/folders/scan.hpp"
#include "support/fake_host.hpp"
#include "support/temporary_folder.hpp"
#include "host/paths/path_mapper.hpp"
#include "host/system/files.hpp"
#include "shell/context/shell.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

/// Memory-backed when the host has it, so that the disk does not time the scan.
fs::path baseFolder() {
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

/// Entry i: even a folder, odd a file; every tenth hidden, every seventh read-only.
void makeEntry(const fs::path& folder, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%s%06d", i % 10 == 0 ? "." : "", i % 2 == 0 ? "DATA" : "file", i);
    const fs::path path = folder / name;
    const bool readOnly = i % 7 == 0;
    if (i % 2 == 0) {
        ::mkdir(path.c_str(), readOnly ? 0555 : 0755);
    } else {
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, readOnly ? 0444 : 0644);
        if (descriptor >= 0) ::close(descriptor);
    }
}

/// The folders of every size, below one temporary folder: each is made on its
/// first use, and all are removed when the benchmark ends.
class Folders {
public:
    /// The name of the folder of that many entries, below root().
    std::string folder(int size) {
        const std::string name = 'F' + std::to_string(size);
        if (built_.insert(size).second) {
            const fs::path folder = root_.folder(name);
            for (int i = 0; i < size; ++i) makeEntry(folder, i);
        }
        return name;
    }
    const fs::path& root() const { return root_.path(); }

private:
    support::TemporaryFolder root_{baseFolder()};
    std::set<int> built_;
};

Folders& folders() {
    static Folders instance;
    return instance;
}

/// Time per entry, and entries per second, from the folder's size.
void countEntries(benchmark::State& state, int size) {
    state.SetItemsProcessed(state.iterations() * size);
    state.counters["per_entry"] =
        benchmark::Counter(size, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReaddirFstatat(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const fs::path folder = folders().root() / folders().folder(size);
    for (auto _ : state) {
        DIR* directory = ::opendir(folder.c_str());
        const int descriptor = ::dirfd(directory);
        std::size_t folderCount = 0;
        while (const dirent* entry = ::readdir(directory)) {
            struct stat status;
            if (::fstatat(descriptor, entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode))
                ++folderCount;
        }
        ::closedir(directory);
        benchmark::DoNotOptimize(folderCount);
    }
    countEntries(state, size);
}

void BM_SearchService(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::string pattern = "Z:\\" + folders().folder(size) + "\\*";
    const PathMapper paths("Z=" + folders().root().string(), std::nullopt);
    SystemFiles files(paths);
    for (auto _ : state) {
        if (files.startSearch(pattern) != 0) {
            state.SkipWithError("the search did not start");
            break;
        }
        std::size_t found = 0;
        while (files.continueSearch().status == 0) ++found;
        benchmark::DoNotOptimize(found);
    }
    countEntries(state, size);
}

void BM_ScanStep(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::string name = folders().folder(size);
    const PathMapper paths("Z=" + folders().root().string(), std::nullopt);
    SystemFiles files(paths);
    support::FakeHost fake;
    Host host{fake.programs, files, fake.clock, fake.console, fake.processes, fake.failureDetail};
    WorkingRecord record;
    record.programFolderDrive.set("Z");
    record.programFolderPath.set(name);
    Shell shell{record, host};
    for (auto _ : state) {
        scanDataFolders(shell);
        if (record.data.folderCount.value() == 0) {
            state.SkipWithError("the scan found no folder");
            break;
        }
    }
    countEntries(state, size);
}

// Each size's folder is made outside the timed loop, on its first use.
#define KV_SCAN_SIZES ->Arg(300)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_ReaddirFstatat) KV_SCAN_SIZES;
BENCHMARK(BM_SearchService) KV_SCAN_SIZES;
BENCHMARK(BM_ScanStep) KV_SCAN_SIZES;

}  // namespace
}  // namespace kv

BENCHMARK_MAIN();
