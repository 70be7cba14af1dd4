// The call by name round trip (resolve, call with the launch block, unload) of
// a shared-object program through the program run-time, against a bare
// dlopen + dlsym + call + dlclose of the same file and, when the COBOL
// run-time is installed, its cob_resolve + cob_call + cob_cancel with
// physical cancel. The program counts its calls: each round trip must find it
// fresh (1), which proves the unload really unloaded it. (That run-time's
// cancel unloads only modules that cobc compiled: given the C file, it keeps
// it loaded, which would also keep it loaded for the other two loops.)

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef KV_BENCH_WITH_LIBCOB
#include <libcob.h>
#endif

#include "host/posix/dl_library_loader.hpp"
#include "host/program_runtime.hpp"
#include "record/launch_block.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

const fs::path kProgramFolder = fs::path(KV_BENCH_PROGRAMS_DIR) / "call";
const fs::path kCobolFolder = fs::path(KV_BENCH_PROGRAMS_DIR) / "cobol";

/// Stops the benchmark when a round trip did not find its program fresh.
bool calledFresh(benchmark::State& state, int value) {
    if (value == 1) return true;
    state.SkipWithError(("the program answered " + std::to_string(value) + ", not 1").c_str());
    return false;
}

void BM_RuntimeRoundTrip(benchmark::State& state) {
    DlLibraryLoader loader;
    ProgramRuntime runtime(loader, {kProgramFolder});
    LaunchBlock launch{};
    void* const blocks[] = {&launch};
    for (auto _ : state) {
        const CallOutcome outcome = runtime.call("benchprog", blocks);
        runtime.unload("benchprog");
        if (!outcome.found || !calledFresh(state, outcome.value)) break;
    }
}
BENCHMARK(BM_RuntimeRoundTrip);

void BM_DlopenRoundTrip(benchmark::State& state) {
    const std::string path = (kProgramFolder / "benchprog.so").string();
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
/// The COBOL run-time's round trip of a program that cobc compiled.
void BM_LibcobRoundTrip(benchmark::State& state) {
    LaunchBlock launch{};
    void* blocks[] = {&launch};
    for (auto _ : state) {
        if (::cob_resolve("benchcob") == nullptr) {
            state.SkipWithError(::cob_resolve_error());
            break;
        }
        const int value = ::cob_call("benchcob", 1, blocks);
        ::cob_cancel("benchcob");
        if (!calledFresh(state, value)) break;
    }
}
BENCHMARK(BM_LibcobRoundTrip);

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
