// COBOL modules that cobc compiled (tests/programs/cobol), called by the
// program run-time on the real host beside C programs (tests/programs/runtime).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"
#include "host/runtime/kv_call.hpp"
#include "host/runtime/cobol/cobol_calls.hpp"
#include "host/runtime/cobol/cobol_runtime.hpp"
#include "host/runtime/program_runtime.hpp"
#include "host/system/library_loader.hpp"
#include "host/runtime/cobol/cobol_runtime.hpp"
#include "host/runtime/cobol/cobol_calls.hpp"
#include "host/runtime/program_runtime.hpp"
#include "host/runtime/trace_file.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using support::programFile;
using ::testing::HasSubstr;
using ::testing::Not;

const fs::path kCobol = fs::path(KV_TEST_PROGRAMS_DIR) / "cobol";
const fs::path kC = fs::path(KV_TEST_PROGRAMS_DIR) / "runtime";

/// The file the trace names for a program that lies in folder/actual and was
/// called by another spelling: its own name where the run-time's look-up
/// found it ignoring case, the name as called where the system's does (Windows).
std::string tracedFile(const fs::path& folder, std::string_view actual, std::string_view called) {
    return (folder / programFile(support::foldersTellCaseApart() ? actual : called)).string();
}

class CobolRuntimeModules : public ::testing::Test {
protected:
    CallOutcome call(std::string_view name) {
        void* blocks[] = {block_};
        return runtime_.call(name, blocks);
    }
    std::string traced() const { return scratch_.read("trace.log"); }

    /// A built-in that notes the blocks it received and answers 42.
    BuiltinProgram probe() {
        return {"probe", [this] {
                    return std::make_unique<FunctionProgram>([this](BlockList blocks) {
                        probed_.assign(blocks.begin(), blocks.end());
                        return 42;
                    });
                }};
    }

    support::TemporaryFolder scratch_;  // before the run-time, which traces into it
    std::vector<void*> probed_;
    CobolRuntime cobol_{{kCobol, kC}};  // outlives the programs it holds
    SystemLibraryLoader loader_;
    FolderListings folders_;
    ProgramRuntime runtime_{loader_, folders_, {kCobol, kC}, {probe()}, traceToFile(scratch_ / "trace.log")};
    CobolCalls calls_{runtime_, cobol_};
    CallTargetRegistration target_{runtime_};
    CobolCallRegistration cobolTarget_{calls_};
    char block_[8] = {};

    void SetUp() override { runtime_.setLanguageRuntime(&cobol_); }
};

TEST_F(CobolRuntimeModules, AModuleIsFoundIgnoringCaseStartsTheRunTimeAndStartsAfreshAfterAnUnload) {
    EXPECT_EQ(call("cobcount").value, 1);  // in CobCount.so (.dll)
    EXPECT_EQ(block_[0], '1');
    EXPECT_EQ(call("cobcount").value, 2);
    EXPECT_EQ(block_[0], '2');
    runtime_.unload("cobcount");
    EXPECT_EQ(call("cobcount").value, 1);
    EXPECT_EQ(block_[0], '1');
    const std::string trace = traced();
    EXPECT_THAT(trace, HasSubstr("start COBOL run-time "));
    EXPECT_THAT(trace, HasSubstr("COB_PHYSICAL_CANCEL=1"));
    EXPECT_THAT(trace, HasSubstr("call cobcount: " + support::programFileKind() + " " +
                                 tracedFile(kCobol, "CobCount", "cobcount") +
                                 ", entry cobcount, COBOL module: returned 1"));
}

TEST_F(CobolRuntimeModules, ACallFromCobolReachesCobolAndCProgramsByTheShellsRules) {
    EXPECT_EQ(call("cobcaller").value, 101);
    // The shell and the COBOL program share one loaded copy of each.
    EXPECT_EQ(call("cobcount").value, 2);
    EXPECT_EQ(call("counter").value, 2);
    const std::string trace = traced();
    EXPECT_THAT(trace,
                HasSubstr("resolve cobcount for a COBOL program: " + support::programFileKind() + " " +
                          tracedFile(kCobol, "CobCount", "cobcount") + ", entry cobcount, COBOL module"));
    EXPECT_THAT(trace, HasSubstr("resolve counter for a COBOL program: " + support::programFileKind() + " " +
                                 tracedFile(kC, "Counter", "counter") + ", entry counter\n"));
}

TEST_F(CobolRuntimeModules, ABuiltinCalledFromCobolReceivesTheBlocksOfTheCall) {
    EXPECT_EQ(call("cobbuiltin").value, 42);
    ASSERT_EQ(probed_.size(), 2u);
    EXPECT_EQ(probed_[0], block_);
    EXPECT_EQ(std::memcmp(probed_[1], "two ", 4), 0);
    EXPECT_THAT(traced(), HasSubstr("call probe: built-in: returned 42"));
}

TEST_F(CobolRuntimeModules, CancelFromCobolUnloadsByLiteralAndTheNextCallByIdentifierFindsItAfresh) {
    EXPECT_EQ(call("cobrecall").value, 121);
    EXPECT_THAT(traced(), HasSubstr("unload cobcount: " + support::programFileKind()));
}

TEST_F(CobolRuntimeModules, AMissingProgramTakesTheExceptionBranchAndTheTraceSaysWhereItWasLookedFor) {
    EXPECT_EQ(call("cobmissing").value, 77);
    EXPECT_THAT(traced(), HasSubstr("resolve nosuch for a COBOL program: not found: no entry nosuch in a "
                                    "loaded library or module, no file " +
                                    programFile("nosuch")));
    EXPECT_THAT(runtime_.searchedPlaces("nosuch2"), HasSubstr(kCobol.string()));
}

TEST_F(CobolRuntimeModules, AnUnloadResetsAProgramWhoseModuleAnotherNameStillHolds) {
    EXPECT_EQ(call("cobmulti").value, 11);
    EXPECT_EQ(call("cobmulti").value, 22);
    // cobpart, found in cobmulti.so, keeps the module open: cobmulti itself
    // is reset, cobpart keeps its count.
    runtime_.unload("cobmulti");
    EXPECT_EQ(call("cobmulti").value, 13);
    const std::string module = (kCobol / programFile("cobmulti")).string();
    EXPECT_THAT(traced(), HasSubstr("resolve cobpart for a COBOL program: entry cobpart of module " + module +
                                    ", COBOL module"));
    EXPECT_THAT(traced(), HasSubstr("call cobmulti: entry cobmulti of module " + module +
                                    ", COBOL module: returned 13"));
    // With both let go the module closes: both start afresh.
    runtime_.unload("cobmulti");
    runtime_.unload("cobpart");
    EXPECT_EQ(call("cobmulti").value, 11);
}

TEST_F(CobolRuntimeModules, AProgramSeesItsOwnModulesFullPathAsWhenTheRunTimeLoadsIt) {
    std::string text(200, '?');
    void* blocks[] = {text.data()};
    EXPECT_EQ(runtime_.call("cobpath", blocks).value, 0);
    const fs::path module = fs::canonical(kCobol / programFile("cobpath")).make_preferred();
    EXPECT_EQ(text.substr(0, text.find_last_not_of(' ') + 1), module.string());
}

TEST_F(CobolRuntimeModules, ACProgramIsNotACobolModule) {
    EXPECT_EQ(call("counter").value, 1);
    EXPECT_THAT(traced(), Not(HasSubstr("COBOL")));
}

}  // namespace
}  // namespace kv
