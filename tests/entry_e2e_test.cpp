// The kvshell binary end to end: the real host, programs from KV_PATH.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builtins/dialog/interactive_dialog.hpp"
#include "support/process_runner.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each test gets its own temporary folder, which is at once the shell's working directory, its
// drive Z and the default home of the trace.
class EntryEndToEnd : public ::testing::Test {
protected:
    // An empty traceFile selects trace.log in the test's folder, the one file traced() reads.
    // runProcess drops the caller's own KV_* variables, so the shell sees just the three set here.
    support::ProcessRun runShell(const fs::path& kvPath, const fs::path& traceFile = {}) {
        return support::runProcess(
            KV_SHELL_BINARY, folder_,
            {{"KV_PATH", kvPath.string()},
             {"KV_DRIVES", "Z=" + folder_.string()},
             {"KV_TRACE", (traceFile.empty() ? folder_ / "trace.log" : traceFile).string()}});
    }
    std::string traced() const { return temp_.read("trace.log"); }

    const support::TemporaryFolder temp_;
    // Must stay declared after temp_: members are initialised in declaration order, and this one
    // reads temp_.
    const fs::path folder_ = temp_.path();
};

TEST_F(EntryEndToEnd, ExitsWithWhatTheDialogReturnedWhenItAsksToLeave) {
    const fs::path programs = fs::path(KV_TEST_PROGRAMS_DIR) / "exit7";
    const support::ProcessRun run = runShell(programs);
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.exitCode, 7) << run.errors;
    EXPECT_THAT(traced(), HasSubstr("call dsgrun: " + support::programFileKind() + " " +
                                    (programs / support::programFile("dsgrun")).string()));
}

TEST_F(EntryEndToEnd, AProgramLoadedByTheShellCallsASiblingThroughIt) {
    const support::ProcessRun run = runShell(fs::path(KV_TEST_PROGRAMS_DIR) / "nested");
    ASSERT_TRUE(run.exited) << run.errors;
    // The nested dsgrun returns 99 when kv_call finds no "leave", so 7 shows that the sibling
    // itself ran and its result was passed back.
    EXPECT_EQ(run.exitCode, 7) << run.errors;
    EXPECT_THAT(traced(), HasSubstr("call leave: " + support::programFileKind() + " "));
}

TEST_F(EntryEndToEnd, MissingLibrariesAreNamedWithTheFoldersSearched) {
    const support::ProcessRun run = runShell(folder_);
    // One note for all of them; without a dialog, on standard error.
    EXPECT_THAT(run.errors, HasSubstr("kvshell: start libraries not found: module1.dll, "));
    // The commas on both sides pin the name inside one running list, not in a note of its own.
    EXPECT_THAT(run.errors, HasSubstr(", KVAL1.lbr, "));
    EXPECT_THAT(run.errors, HasSubstr("; looked in " + folder_.string()));
}

TEST_F(EntryEndToEnd, WithASiteDialogTheStartUpNotesAreSaidBeforeItRunsEvenIfItEndsTheProcess) {
    for (const char* site : {"exit7", "exit-now"}) {  // one returns, one calls exit
        const support::ProcessRun run = runShell(fs::path(KV_TEST_PROGRAMS_DIR) / site);
        ASSERT_TRUE(run.exited) << site << "\n" << run.errors;
        // exit7 returns 7 to the shell, while exit-now calls exit(5) inside dsgrun, so there the
        // notes must already be out before the call.
        EXPECT_EQ(run.exitCode, std::string_view(site) == "exit7" ? 7 : 5) << site;
        EXPECT_THAT(run.errors, HasSubstr("kvshell: start libraries not found: module1.dll, ")) << site;
    }
}

TEST_F(EntryEndToEnd, ATraceFileThatCannotBeWrittenIsToldOnceAtStart) {
    // The test never creates "no-folder", so the trace file has no parent to be opened in.
    const fs::path trace = folder_ / "no-folder" / "trace.log";
    const support::ProcessRun run = runShell(folder_, trace);
    const std::string note = "kvshell: KV_TRACE: " + trace.string() + " cannot be written; no trace is kept";
    const std::size_t first = run.errors.find(note);
    // Has to stop the test here: with first at npos, first + 1 wraps to 0 and the next check would
    // pass without any note.
    ASSERT_NE(first, std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(note, first + 1), std::string::npos) << run.errors;  // once, not per line lost
}

TEST_F(EntryEndToEnd, WithoutTerminalOrScriptTheDialogFailsAndTheShellStops) {
    const support::ProcessRun run = runShell(folder_);
    // exitCode starts at -1, so a killed or timed-out shell would satisfy the non-zero check below
    // without this one.
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_NE(run.exitCode, 0);
    // "no terminal for the dialog: ..." here; on Windows, no desktop for the window.
    EXPECT_THAT(run.errors, HasSubstr(noInteractiveDialogReason()));
    EXPECT_THAT(run.output, HasSubstr("Dialog System Error = 0001"));
    EXPECT_THAT(traced(), HasSubstr("call dsgrun: built-in: returned 1"));
}

}  // namespace
}  // namespace kv
