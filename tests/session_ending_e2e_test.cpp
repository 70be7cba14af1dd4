// How a run ends when a program it called crashes, end to end on the real
// binary with the scripted dialog: the program named on standard error and
// in the trace, the crash's own ending, and the next start's note of it.
// The terminal's side (its modes back) is tests/tui_e2e_test.cpp's; the
// window's message box is tests/window's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/system/platform.hpp"
#include "support/process_runner.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using ::testing::HasSubstr;

/// "10:32." as the note gives the time.
bool clockTimeAndStop(std::string_view text) {
    auto digit = [&](std::size_t i) { return text.size() > i && text[i] >= '0' && text[i] <= '9'; };
    return digit(0) && digit(1) && text[2] == ':' && digit(3) && digit(4) && text.substr(5, 2) == ".\n";
}

const char* const kCrash = support::memoryFaultWords().crash;
const char* const kCrashEnding = support::memoryFaultWords().ending;

class SessionEndingEndToEnd : public ::testing::Test {
protected:
    support::ProcessRun start(std::string_view script) {
        root.file("run.kvs", script);
        return support::runProcess(
            KV_SHELL_BINARY, root.path(),
            {{"KV_DRIVES", "D=" + root.path().string()},
             {"KV_PATH", std::string(KV_TEST_PROGRAMS_DIR) + "/crash" + platform::kListSeparator +
                             KV_DEMO_PROGRAMS_DIR + "/suite"},
             {"KV_DIALOG_SCRIPT", (root / "run.kvs").string()},
             {"KV_TRACE", (logs / "trace.log").string()},
             {"KV_CACHE_DIR", (logs / "cache").string()}});
    }
    /// The trace's line `fromEnd` lines before its last one.
    std::string lastTraceLine(std::size_t fromEnd = 0) const {
        std::vector<std::string> lines;
        std::istringstream text(support::readFile(logs / "trace.log"));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines.size() > fromEnd ? lines[lines.size() - 1 - fromEnd] : std::string();
    }

    support::TemporaryFolder root;
    support::TemporaryFolder logs;
};

TEST_F(SessionEndingEndToEnd, AProgramThatCrashesIsNamedAndTheNextStartSaysHowTheLastSessionEnded) {
    const support::ProcessRun crashed = start("raise post-out\n");
    // The crash's own ending, as without kvshell.
    EXPECT_TRUE(support::endedByMemoryFault(crashed))
        << crashed.exited << " " << crashed.exitCode << " " << crashed.signal;
    EXPECT_THAT(crashed.errors, HasSubstr("kvshell: the program post-out crashed (" + std::string(kCrash) +
                                          "); kvshell ends\r\n"));
    EXPECT_THAT(lastTraceLine(1), EndsWith(" call post-out: started"));
    EXPECT_THAT(lastTraceLine(), EndsWith(" call post-out: crashed (" + std::string(kCrash) +
                                          "); kvshell ends (" + kCrashEnding + ")"));

    const support::ProcessRun next = start("raise exit\n");
    ASSERT_TRUE(next.exited) << next.errors;
    EXPECT_EQ(next.exitCode, 0) << next.errors;
    // Without a dialog to show it, the note is a line on standard error.
    const std::string lead =
        "kvshell: The last session ended when post-out crashed (" + std::string(kCrash) + ") at ";
    const std::size_t note = next.errors.find(lead);
    ASSERT_NE(note, std::string::npos) << next.errors;
    EXPECT_TRUE(clockTimeAndStop(std::string_view(next.errors).substr(note + lead.size()))) << next.errors;
    const support::ProcessRun third = start("raise exit\n");
    EXPECT_THAT(third.errors, ::testing::Not(HasSubstr("The last session")));  // told once
}

TEST_F(SessionEndingEndToEnd, AnEndingThatIsNoCrashLeavesNoNote) {
    ASSERT_EQ(start("raise exit\n").exitCode, 0);
    EXPECT_FALSE(fs::exists(logs / "cache" / "last-ending.txt"));
    EXPECT_THAT(start("raise exit\n").errors, ::testing::Not(HasSubstr("The last session")));
}

}  // namespace
}  // namespace kv
