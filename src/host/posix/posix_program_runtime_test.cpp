// The program run-time on real shared objects (tests/programs/runtime).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/fake/temporary_folder.hpp"
#include "host/kv_call.hpp"
#include "host/posix/dl_library_loader.hpp"
#include "host/program_runtime.hpp"
#include "host/trace_file.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The folder is fixed at build time by KV_TEST_PROGRAMS_DIR; the run-time below searches it alone.
const fs::path kPrograms = fs::path(KV_TEST_PROGRAMS_DIR) / "runtime";

// Members are built in the order declared and destroyed in reverse, so target_ withdraws its
// registration before the run-time it names goes, and the loader outlives the run-time.
class PosixProgramRuntime : public ::testing::Test {
protected:
    // Each program gets block_ as its one argument, so a test can check both the returned value
    // and what the program wrote into block_[0].
    CallOutcome call(std::string_view name) {
        void* blocks[] = {block_};
        return runtime_.call(name, blocks);
    }
    std::string traced() const { return scratch_.read("trace.log"); }

    fake::TemporaryFolder scratch_;  // before the run-time, which traces into it
    DlLibraryLoader loader_;
    ProgramRuntime runtime_{loader_, {kPrograms}, {}, traceToFile(scratch_ / "trace.log")};
    CallTargetRegistration target_{runtime_};
    char block_[8] = {};
};

TEST_F(PosixProgramRuntime, FindsAProgramIgnoringCaseAndUnloadingStartsItAfresh) {
    // The file is Counter.so, so the lower-case name matches only when case is ignored.
    EXPECT_EQ(call("counter").value, 1);
    EXPECT_EQ(block_[0], '1');
    EXPECT_EQ(call("counter").value, 2);
    EXPECT_EQ(block_[0], '2');
    // The count went from 1 to 2 because the program stayed loaded; after the unload it begins at
    // 1 again.
    runtime_.unload("counter");
    EXPECT_EQ(call("counter").value, 1);
    EXPECT_EQ(block_[0], '1');
}

TEST_F(PosixProgramRuntime, EntriesOfACalledLibraryAreCallableByName) {
    // This must come before the library is called: the same name is found two lines on, once
    // KVAL1.lbr has been loaded.
    EXPECT_FALSE(call("PAY-CALC").found);
    EXPECT_EQ(call("KVAL1.lbr").found, true);
    EXPECT_EQ(call("PAY-CALC").value, 11);
    EXPECT_EQ(block_[0], 'P');
    EXPECT_EQ(call("payslip").value, 12);
    EXPECT_EQ(block_[0], 'S');
    EXPECT_THAT(traced(), HasSubstr("call KVAL1.lbr: library " + (kPrograms / "KVAL1.so").string()));
}

TEST_F(PosixProgramRuntime, AFileWithoutTheEntryIsNotFoundAndTheTraceSaysWhy) {
    EXPECT_FALSE(call("noentry").found);
    EXPECT_THAT(traced(), HasSubstr("call noentry: not found: " + (kPrograms / "noentry.so").string() +
                                    " has no entry noentry"));
}

TEST_F(PosixProgramRuntime, AProgramReachesASiblingThroughKvCall) {
    EXPECT_EQ(call("caller").value, 101);
    EXPECT_EQ(block_[0], '1');
}

TEST_F(PosixProgramRuntime, AProgramThatCancelsItselfRunsToItsEndAndStartsAfresh) {
    // A second result of 2 would mean that the state of the first call had survived the cancel.
    EXPECT_EQ(runtime_.call("selfcancel", {}).value, 1);
    EXPECT_EQ(runtime_.call("selfcancel", {}).value, 1);
}

TEST(DlLibraryLoader, TellsWhyAFileCannotBeOpened) {
    DlLibraryLoader loader;
    EXPECT_THAT(loader.open("/nonexistent/x.so").error, HasSubstr("/nonexistent/x.so"));
    // This file exists but is no shared object, unlike the missing path above.
    EXPECT_FALSE(loader.open(fs::path(KV_SOURCE_DIR) / "CMakeLists.txt").library);
    const OpenResult counter = loader.open(kPrograms / "Counter.so");
    // It must stop here on failure, since the next lines dereference the library.
    ASSERT_TRUE(counter.library);
    EXPECT_NE(counter.library->symbol("counter"), nullptr);
    EXPECT_EQ(counter.library->symbol("missing"), nullptr);
}

}  // namespace
}  // namespace kv
