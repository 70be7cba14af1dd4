// libFuzzer entry: the whole shell on the fake host, driven by the fuzz input
// through the dialog and the answers of the outside world. Invariants are
// checked by the dialog and by errnote and msgpanel (see invariants.hpp).

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "fuzz_dialog.hpp"
#include "fuzz_world.hpp"
#include "invariants.hpp"
#include "shell/loop/entry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv::fuzz;
    FuzzedDataProvider in(data, size);
    auto world = std::make_unique<World>();
    FuzzDialog dialog(in, *world);
    dialog.playMoves();
    kv::runShell(world->host, world->record);
    checkErrorReportFrame(world->record.errorReport);
    // KV_FUZZ_TRACE=1: what an input did, one call per line ("name?" = not found).
    if (std::getenv("KV_FUZZ_TRACE"))
        for (const std::string& name : world->fake.programs.attempts())
            std::fprintf(stderr, "%s\n", name.c_str());
    return 0;
}
