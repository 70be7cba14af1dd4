// The real kvshell binary running COBOL programs that cobc compiled
// (tests/programs/cobol-suite, before the C programs of tests/programs/reliab
// on KV_PATH), driven by the scripted dialog: the opening chain, a sibling
// and a built-in called from COBOL, a program that stays loaded, and the
// ways a COBOL run unit ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/process_runner.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

const fs::path kCobolSuite = fs::path(KV_TEST_PROGRAMS_DIR) / "cobol-suite";
const fs::path kCSuite = fs::path(KV_TEST_PROGRAMS_DIR) / "reliab";
const std::string kOpenTwice =
    "raise folder-list\nselect BOOKS2024\nraise open-folder\nraise open-folder\nraise exit\n";

/// Lines as written by COBOL's DISPLAY, whose line end is the system's (CR LF on Windows).
std::string displayedLines(std::string text) {
    std::erase(text, '\r');
    return text;
}

/// Drive D is a temporary folder; the shell runs in D:\ACCOUNTS, whose
/// settings file makes it the data path; it holds the data folder BOOKS2024.
class CobolEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        root.folder("ACCOUNTS/BOOKS2024");
        root.file("ACCOUNTS/KV2WIN.INI", "[Settings]\nPayroll-Path=D:\\ACCOUNTS\n");
    }

    support::ProcessRun run(std::string_view script,
                            const std::map<std::string, std::string>& environment = {}) {
        root.file("run.kvs", script);
        std::map<std::string, std::string> all = {
            {"KV_DRIVES", "D=" + root.path().string()},
            {"KV_PATH", kCobolSuite.string() + platform::kListSeparator + kCSuite.string()},
            {"KV_DIALOG_SCRIPT", (root / "run.kvs").string()},
            {"KV_TRACE", (root / "trace.log").string()},
            {"KV_TEST_LOG", (root / "launches.log").string()}};
        all.insert(environment.begin(), environment.end());
        return support::runProcess(KV_SHELL_BINARY, root / "ACCOUNTS", all);
    }

    support::TemporaryFolder root;
};

TEST_F(CobolEndToEnd, TheOpeningChainRunsCobolProgramsThatSeeEachOthersAnswers) {
    const support::ProcessRun result = run(kOpenTwice, {{"KV_TEST_USER", "MEYER"}});
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    // payroll sees signon's answer; it is unloaded after each launch, so its
    // count starts afresh, while cobsub, which it called, stays loaded.
    EXPECT_THAT(displayedLines(result.output),
                HasSubstr("payroll: call 0001 user MEYER      level 1 code 0000 folder BOOKS2024\n"
                          "payroll: cobsub returned 0001\n"
                          "payroll: call 0001 user MEYER      level 1 code 0000 folder BOOKS2024\n"
                          "payroll: cobsub returned 0002\n"));
    // errnote, a built-in, called from COBOL: its note reaches the person.
    EXPECT_THAT(result.errors, HasSubstr("Note from the COBOL payroll"));
    EXPECT_EQ(root.read("launches.log"), "usebegin\nuseend\nusebegin\nuseend\n");
    const std::string trace = root.read("trace.log");
    EXPECT_THAT(trace, HasSubstr("call signon: " + support::programFileKind() + " " +
                                 (kCobolSuite / support::programFile("signon")).string() +
                                 ", entry signon, COBOL module: returned 0"));
    EXPECT_THAT(trace, HasSubstr("resolve errnote for a COBOL program: built-in"));
}

TEST_F(CobolEndToEnd, TheAuxMenuStaysLoadedWithItsWorkingStorage) {
    const support::ProcessRun result =
        run("set function-code 701\nraise aux-menu\nset function-code 701\nraise aux-menu\nraise exit\n");
    ASSERT_TRUE(result.exited);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_THAT(displayedLines(result.output), HasSubstr("aux-menu: launch 0001\naux-menu: launch 0002\n"));
}

/// How a COBOL run unit ends inside a launched program: the shell ends with it.
struct Ending {
    const char* mode;
    int exitCode;
    std::string output;
    std::string errors;
};

TEST_F(CobolEndToEnd, StopRunAndRunTimeErrorsEndTheShellWithTheirCodeAndMessage) {
    const std::string searched = "looked in " + kCobolSuite.string() + ", " + kCSuite.string();
    const Ending endings[] = {
        {"stop", 7, "payroll: stopping\n", ""},
        {"missing", 1, "payroll: nosuch is missing\n", "program \"nosuch2\" not found; " + searched},
        {"file", 1, "", "(status = 35)"},
    };
    for (const Ending& ending : endings) {
        const support::ProcessRun result = run(kOpenTwice, {{"KV_TEST_PAYROLL", ending.mode}});
        ASSERT_TRUE(result.exited) << ending.mode;
        EXPECT_EQ(result.exitCode, ending.exitCode) << ending.mode << result.errors;
        EXPECT_THAT(displayedLines(result.output), HasSubstr(ending.output)) << ending.mode;
        EXPECT_THAT(displayedLines(result.output), Not(HasSubstr("not reached"))) << ending.mode;
        EXPECT_THAT(result.errors, HasSubstr(ending.errors)) << ending.mode;
        // The run unit ended inside the first launch: nothing after it ran.
        EXPECT_EQ(root.read("launches.log"), "usebegin\n") << ending.mode;
        root.file("launches.log", "");
    }
}

}  // namespace
}  // namespace kv
