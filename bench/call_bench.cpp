// The call by name round trip (resolve, call with the launch block, unload) of
// a shared-object program through the program run-time, against a bare
// dlopen + dlsym + call + dlclose of the same file and, when the COBOL
// run-time is installed, its cob_resolve + cob_call + cob_cancel with
// physical cancel, against which a COBOL module's round trip through the
// run-time is measured too. The program counts its calls: each round trip must find it
// fresh (1), which proves the unload really unloaded it. (That run-time's
// cancel unloads only modules that cobc compiled: given the C file, it keeps
// it loaded, which would also keep it loaded for the other two loops.)

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temporary_folder.hpp"
#include "host/system/library_loader.hpp"
#ifdef KV_BENCH_WITH_LIBCOB
#include "host/runtime/cobol/cobol_calls.hpp"
#include "host/runtime/cobol/cobol_runtime.hpp"
#include "host/runtime/cobol/libcob_functions.hpp"
#include "host/runtime/cobol/posix/libcob_next.hpp"
#endif
#include "host/runtime/program_runtime.hpp"
#include "record/launch_block.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

const fs::path kCallFolder = fs::path(KV_BENCH_PROGRAMS_DIR) / "call";
const fs::path kCobolFolder = fs::path(KV_BENCH_PROGRAMS_DIR) / "cobol";

/// Stops the benchmark when a round trip did not find its program fresh.
bool calledFresh(benchmark::State& state, int value) {
    if (value == 1) return true;
    state.SkipWithError(("the program answered " + std::to_string(value) + ", not 1").c_str());
    return false;
}

/// Calls the program with the launch block and unloads it, once per iteration.
void roundTrips(benchmark::State& state, ProgramRuntime& runtime, std::string_view program) {
    LaunchBlock launch{};
    void* const blocks[] = {&launch};
    for (auto _ : state) {
        const CallOutcome outcome = runtime.call(program, blocks);
        runtime.unload(program);
        if (!outcome.found || !calledFresh(state, outcome.value)) break;
    }
}

void BM_RuntimeRoundTrip(benchmark::State& state) {
    SystemLibraryLoader loader;
    FolderListings folders;
    ProgramRuntime runtime(loader, folders, {kCallFolder});
    roundTrips(state, runtime, "benchprog");
}
BENCHMARK(BM_RuntimeRoundTrip);

/// The same round trip where the KV_PATH folder holds thousands of other
/// programs, installed a while ago, and the file's name differs in letter
/// case from the program's (so that the exact name is not there and the
/// folder's listing is needed).
void BM_RuntimeRoundTripInABigFolder(benchmark::State& state) {
    const support::TemporaryFolder folder;
    fs::copy_file(kCallFolder / "benchprog.so", folder / "BenchProg.so");
    for (long i = 0; i < state.range(0); ++i)
        std::ofstream(folder / ("prog" + std::to_string(100000 + i) + ".so"));
    const timespec installed[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ::utimensat(AT_FDCWD, folder.path().c_str(), installed, 0);
    SystemLibraryLoader loader;
    FolderListings folders;
    ProgramRuntime runtime(loader, folders, {folder.path()});
    roundTrips(state, runtime, "benchprog");
}
BENCHMARK(BM_RuntimeRoundTripInABigFolder)->Arg(3000)->Arg(30000);

void BM_DlopenRoundTrip(benchmark::State& state) {
    const std::string path = (kCallFolder / "benchprog.so").string();
    LaunchBlock launch{};
    for (auto _ : state) {
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto* entry = handle ? reinterpret_cast<int (*)(void*)>(::dlsym(handle, "benchprog")) : nullptr;
        const int value = entry ? entry(&launch) : 0;
        if (handle) ::dlclose(handle);
        if (!calledFresh(state, value)) break;
    }
}
BENCHMARK(BM_DlopenRoundTrip);

#ifdef KV_BENCH_WITH_LIBCOB
/// The COBOL run-time's round trip of a program that cobc compiled. This
/// binary defines the run-time's resolve and cancel functions for the
/// modules the shell loads, as kvshell does: with no shell registered they
/// pass straight on, and the loop calls the run-time's own.
void BM_LibcobRoundTrip(benchmark::State& state) {
    const LibcobFunctions& libcob = nextLibcob();
    LaunchBlock launch{};
    void* blocks[] = {&launch};
    for (auto _ : state) {
        if (libcob.resolve("benchcob") == nullptr) {
            state.SkipWithError(::cob_resolve_error());
            break;
        }
        const int value = ::cob_call("benchcob", 1, blocks);
        libcob.cancel("benchcob");
        if (!calledFresh(state, value)) break;
    }
}
BENCHMARK(BM_LibcobRoundTrip);

/// The same module's round trip through the shell's run-time: found in its
/// folder, called with the launch block, unloaded (its cancel, then closed).
void BM_RuntimeCobolRoundTrip(benchmark::State& state) {
    CobolRuntime cobol({kCobolFolder});
    SystemLibraryLoader loader;
    FolderListings folders;
    ProgramRuntime runtime(loader, folders, {kCobolFolder});
    runtime.setLanguageRuntime(&cobol);
    CobolCalls calls(runtime, cobol);
    const CobolCallRegistration registration(calls);
    roundTrips(state, runtime, "benchcob");
}
BENCHMARK(BM_RuntimeCobolRoundTrip);

/// Physical cancel and the library path are settings read once, at cob_init.
void startCobolRuntime() {
    ::setenv("COB_PHYSICAL_CANCEL", "1", 1);
    ::setenv("COB_LIBRARY_PATH", kCobolFolder.c_str(), 1);
    ::cob_init(0, nullptr);
}
#else
void startCobolRuntime() {}
#endif

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    kv::startCobolRuntime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
