// The program run-time on real programs and libraries of this system (tests/programs/runtime).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"
#include "host/runtime/kv_call.hpp"
#include "host/runtime/program_runtime.hpp"
#include "host/system/library_loader.hpp"
#include "host/runtime/program_runtime.hpp"
#include "host/runtime/trace_file.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using support::programFile;
using ::testing::HasSubstr;

// The build defines KV_TEST_PROGRAMS_DIR; a missing definition fails at compile time.
const fs::path kPrograms = fs::path(KV_TEST_PROGRAMS_DIR) / "runtime";

// The order of the members matters: the run-time is built from the scratch folder, the loader and
// the listings before it, and is destroyed ahead of them.
class SystemProgramRuntime : public ::testing::Test {
protected:
    // Every call passes the same block, which keeps what the last program wrote, so a test checks
    // it before the next call.
    CallOutcome call(std::string_view name) {
        void* blocks[] = {block_};
        return runtime_.call(name, blocks);
    }
    // Complete even while the run-time lives, because the sink closes the file after each line.
    std::string traced() const { return scratch_.read("trace.log"); }

    support::TemporaryFolder scratch_;  // before the run-time, which traces into it
    SystemLibraryLoader loader_;
    FolderListings folders_;
    ProgramRuntime runtime_{loader_, folders_, {kPrograms}, {}, traceToFile(scratch_ / "trace.log")};
    // Comes after runtime_, so the registration ends before the run-time it refers to.
    CallTargetRegistration target_{runtime_};
    char block_[8] = {};
};

TEST_F(SystemProgramRuntime, FindsAProgramIgnoringCaseAndUnloadingStartsItAfresh) {
    EXPECT_EQ(call("counter").value, 1);
    EXPECT_EQ(block_[0], '1');
    EXPECT_EQ(call("counter").value, 2);
    EXPECT_EQ(block_[0], '2');
    // Without this the next call would go on counting to 3.
    runtime_.unload("counter");
    EXPECT_EQ(call("counter").value, 1);
    EXPECT_EQ(block_[0], '1');
}

TEST_F(SystemProgramRuntime, EntriesOfACalledLibraryAreCallableByName) {
    EXPECT_FALSE(call("PAY-CALC").found);
    EXPECT_EQ(call("KVAL1.lbr").found, true);
    EXPECT_EQ(call("PAY-CALC").value, 11);
    EXPECT_EQ(block_[0], 'P');
    EXPECT_EQ(call("payslip").value, 12);
    EXPECT_EQ(block_[0], 'S');
    EXPECT_THAT(traced(),
                HasSubstr("call KVAL1.lbr: library " + (kPrograms / programFile("KVAL1")).string()));
}

TEST_F(SystemProgramRuntime, AFileWithoutTheEntryIsNotFoundAndTheTraceSaysWhy) {
    EXPECT_FALSE(call("noentry").found);
    EXPECT_THAT(traced(), HasSubstr("call noentry: not found: " +
                                    (kPrograms / programFile("noentry")).string() + " has no entry noentry"));
}

TEST_F(SystemProgramRuntime, AProgramReachesASiblingThroughKvCall) {
    EXPECT_EQ(call("caller").value, 101);
    EXPECT_EQ(block_[0], '1');
}

TEST_F(SystemProgramRuntime, AProgramThatCancelsItselfRunsToItsEndAndStartsAfresh) {
    // The program asks for its own unload while it runs, and its return value must still reach the
    // caller.
    EXPECT_EQ(runtime_.call("selfcancel", {}).value, 1);
    EXPECT_EQ(runtime_.call("selfcancel", {}).value, 1);
}

}  // namespace
}  // namespace kv
