// One dispatch pass on the fake host: the shell's step after a dialog return
// with the data path request raised (the data path filled from the program
// folder) and the dispatch reset.

#include <benchmark/benchmark.h>

#include "support/fake_host.hpp"
#include "shell/loop/dialog_loop.hpp"
#include "shell/context/shell.hpp"

namespace kv {
namespace {

void BM_DispatchPass(benchmark::State& state) {
    support::FakeHost fake;
    Host host = fake.host();
    WorkingRecord record;
    Shell shell{record, host};
    // As the dialog's first return leaves them: no error, no request.
    record.control.clear();
    record.data.clear();
    record.programFolderDrive.set("Z");
    record.programFolderPath.set("ACCOUNTS\\PAYROLL");
    for (auto _ : state) {
        // The dialog lowers the request before its next return; here the pass raises it.
        record.data.dataPathRequest.set(true);
        if (!handleDialogReturn(shell)) {
            state.SkipWithError("the pass left the loop");
            break;
        }
        benchmark::ClobberMemory();
    }
    if (record.data.dataPath.trimmed() != "Z:\\ACCOUNTS\\PAYROLL")
        state.SkipWithError("the data path was not filled");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchPass);

}  // namespace
}  // namespace kv

BENCHMARK_MAIN();
