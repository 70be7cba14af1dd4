// Process start on the real host: a stub program written to a temporary
// folder records the arguments it receives.
#include "host/system/processes.hpp"

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/scoped_variable.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using support::TemporaryFolder;

/// Polls until a condition holds; false after ten seconds.
template <typename Condition>
bool eventually(Condition condition) {
    // The steady clock keeps the time limit independent of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Maps drive D to the folder d of a temporary folder and puts stub programs in bin, so each test
// can compare exact host paths.
class ProcessesStartTest : public ::testing::Test {
protected:
    ProcessesStartTest() : paths("D=" + (temp.path() / "d").string(), std::nullopt) {
        temp.folder("d/APPS/PAY");
        temp.folder("bin");
    }

    /// A program that writes its argument count and arguments, one a line in
    /// brackets, to the file "<name>.args" beside it (complete when it appears).
    fs::path stub(std::string_view name) const {
        const fs::path program = temp.path() / "bin" / name;
        const std::string record = (temp.path() / (std::string(name) + ".args")).string();
        // The temporary stream closes at the end of this statement, so the script is complete
        // before anything runs it. The brackets keep an empty argument visible as [].
        std::ofstream(program)
            << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > '" << record
            << ".tmp' && mv '" << record << ".tmp' '" << record << "'\n";
        // A newly written file has no execute permission, and without it the stub could not be
        // started.
        fs::permissions(program, fs::perms(0755));
        return program;
    }
    fs::path recordOf(std::string_view name) const { return temp.path() / (std::string(name) + ".args"); }
    /// What the stub recorded, once it did.
    std::string recorded(std::string_view name) const {
        // A timeout returns a text that no stub records, so the caller's comparison fails and
        // shows the reason.
        const fs::path record = recordOf(name);
        if (!eventually([&] { return fs::exists(record); })) return "(nothing recorded)";
        return support::readFile(record);
    }

    // Must stay declared before paths, whose initializer reads temp.path(): members are built in
    // declaration order.
    TemporaryFolder temp;
    PathMapper paths;
};

TEST_F(ProcessesStartTest, StartsTheViewerOnTheHostPathOfTheHelpFile) {
    SystemProcesses processes(paths, stub("viewer").string());
    EXPECT_NE(processes.start("hh.exe D:/APPS/PAY/kvalhp.chm::/html/start.htm ", 1), 0);
    // The count leaves out the program itself, so the single topic gives 1. D: has become the
    // folder d, and the blank at the end of the line is gone.
    EXPECT_EQ(recorded("viewer"),
              "1\n[" + (temp.path() / "d/APPS/PAY").string() + "/kvalhp.chm::/html/start.htm]\n");
}

TEST_F(ProcessesStartTest, HandsAHostileTopicOverAsOneArgumentAndRunsNothingElse) {
    // A shell would run the touch commands in the current directory; making that the temporary
    // folder lets the listing at the end reveal their files.
    const support::CurrentDirectoryScope scope(temp.path());
    SystemProcesses processes(paths, stub("viewer").string());
    // In a shell, ${IFS} would expand to a blank, which gives touch a file name although the
    // command line itself contains no blank inside the topic.
    const std::string command =
        R"x(HH.EXE D:\APPS\PAY/kvalhp.chm::/html/a;touch${IFS}injected;$(touch${IFS}x)"q"`touch${IFS}y`|z&.htm)x";
    // Blanks pad the line to 512 characters and must not turn into further arguments. The command
    // has to stay shorter than 512, or the unsigned subtraction wraps.
    EXPECT_NE(processes.start(command + std::string(512 - command.size(), ' '), 1), 0);
    // The backslashes of the drive path come out as slashes and the quotes around q are consumed
    // by the splitting; the other special characters arrive unchanged.
    EXPECT_EQ(recorded("viewer"),
              "1\n[" + (temp.path() / "d/APPS/PAY").string() +
                  R"x(/kvalhp.chm::/html/a;touch${IFS}injected;$(touch${IFS}x)q`touch${IFS}y`|z&.htm])x"
                  "\n");
    // The exact listing proves that neither injected nor x nor y was created.
    EXPECT_EQ(temp.names(), (std::vector<std::string>{"bin", "d", "viewer.args"}));
}

TEST_F(ProcessesStartTest, AViewerBesideTheDialogReadsAndWritesNothingOfTheTerminal) {
    const fs::path viewer = temp.path() / "bin" / "noisy";
    // The redirection to the record covers printf alone, so descriptor 1 of the script stays the
    // one it was started with. Each readlink runs in a substitution with a pipe as its output,
    // hence the look-up by the script's own process number.
    const std::string record = (temp.path() / "fds").string();
    // The script's own descriptors, as /proc shows them for its process ($$).
    std::ofstream(viewer) << "#!/bin/sh\necho out; echo err >&2\n"
                          << "printf '%s\\n' \"$(readlink /proc/$$/fd/0)\" \"$(readlink /proc/$$/fd/1)\" "
                          << "\"$(readlink /proc/$$/fd/2)\" > '" << record << ".tmp' && mv '" << record
                          << ".tmp' '" << record << "'\n";
    fs::permissions(viewer, fs::perms(0755));
    SystemProcesses processes(paths, viewer.string());
    ASSERT_NE(processes.start("hh.exe D:/APPS/PAY/kvalhp.chm::/html/start.htm ", 1), 0);
    ASSERT_TRUE(eventually([&] { return fs::exists(record); }));
    EXPECT_EQ(support::readFile(record), "/dev/null\n/dev/null\n/dev/null\n");
}

TEST_F(ProcessesStartTest, AViewerThatFailedIsToldOnce) {
    struct Case {
        const char* script;
        std::optional<int> told;
    };
    // The three ways to end: a failing status is passed on, success reports nothing, and a signal
    // gives 128 plus its number, here 128 + 15 = 143.
    const Case cases[] = {{"exit 3", 3}, {"exit 0", std::nullopt}, {"kill -TERM $$", 128 + SIGTERM}};
    for (const Case& c : cases) {
        const fs::path viewer = temp.path() / "bin" / "ending";
        std::ofstream(viewer) << "#!/bin/sh\n" << c.script << "\n";
        fs::permissions(viewer, fs::perms(0755));
        SystemProcesses processes(paths, viewer.string());
        ASSERT_NE(processes.start("hh.exe D:/APPS/PAY/kvalhp.chm::/html/start.htm ", 1), 0);
        std::optional<int> told;
        // lastFailure reaps before it answers, so the poll that empties the list is also the one
        // that receives the status.
        ASSERT_TRUE(eventually([&] {
            told = processes.lastFailure();
            return processes.unreaped() == 0;
        })) << c.script;
        if (!told) told = processes.lastFailure();
        EXPECT_EQ(told, c.told) << c.script;
        EXPECT_EQ(processes.lastFailure(), std::nullopt) << c.script;  // told once
    }
}

TEST_F(ProcessesStartTest, WaitsForTheProgramWithFlagsZero) {
    SystemProcesses processes(paths, stub("viewer").string());
    EXPECT_NE(processes.start("hh.exe D:/APPS/PAY/kvalhp.chm::/html/x.htm", 0), 0);
    // Checked without polling: with bit 0 clear, start returns only after the stub has exited, and
    // its record is in place by then.
    EXPECT_TRUE(fs::exists(recordOf("viewer"))) << "it ended before start returned";
    // A program that was waited for never enters the list.
    EXPECT_EQ(processes.unreaped(), 0u);
}

TEST_F(ProcessesStartTest, ReapsAProgramItDidNotWaitFor) {
    SystemProcesses processes(paths, stub("viewer").string());
    ASSERT_NE(processes.start("hh.exe D:/APPS/PAY/kvalhp.chm::/html/x.htm", 1), 0);
    // Still 1 even if the stub has already ended, because only reapEnded takes ids off the list.
    EXPECT_EQ(processes.unreaped(), 1u);
    EXPECT_TRUE(eventually([&] {
        processes.reapEnded();
        return processes.unreaped() == 0;
    }));
}

TEST_F(ProcessesStartTest, SplitsOtherCommandLinesAsWindowsDoes) {
    const fs::path program = stub("tool");
    SystemProcesses processes(paths, std::nullopt);
    // Covers quoting: "a b" stays one word, \" becomes a literal quote, and a final "" is an empty
    // argument. The D: path is left alone since the program is not the help viewer.
    EXPECT_NE(processes.start('"' + program.string() + "\" \"a b\" c\\\"d D:/APPS/x \"\"", 0), 0);
    EXPECT_EQ(recorded("tool"), "4\n[a b]\n[c\"d]\n[D:/APPS/x]\n[]\n");
}

TEST_F(ProcessesStartTest, StartsXdgOpenFoundInPathByDefault) {
    stub("xdg-open");
    const char* systemPath = std::getenv("PATH");
    // The stub's folder comes first so that it wins over an installed xdg-open; the rest of PATH
    // stays because the stub script needs mv.
    const support::ScopedVariable path(
        "PATH", (temp.path() / "bin").string() + ":" + (systemPath ? systemPath : "/bin"));
    SystemProcesses processes(paths, std::nullopt);
    EXPECT_NE(processes.start("hh.exe D:/APPS/PAY/kvalhp.chm::/html/x.htm", 0), 0);
    EXPECT_EQ(recorded("xdg-open"),
              "1\n[" + (temp.path() / "d/APPS/PAY").string() + "/kvalhp.chm::/html/x.htm]\n");
}

TEST_F(ProcessesStartTest, AnswersZeroWhenNothingCanBeStarted) {
    // This test puts no stub in bin, so a search through PATH finds nothing.
    const support::ScopedVariable path("PATH", (temp.path() / "bin").string());
    SystemProcesses withoutViewer(paths, std::nullopt);
    EXPECT_EQ(withoutViewer.start("hh.exe D:/APPS/PAY/kvalhp.chm::/html/x.htm", 1), 0);
    // A viewer that is configured but does not exist must also give 0.
    SystemProcesses missingViewer(paths, (temp.path() / "bin/none").string());
    EXPECT_EQ(missingViewer.start("hh.exe D:/APPS/PAY/kvalhp.chm::/html/x.htm", 1), 0);
    // An empty line, blanks alone, an unknown program and an empty quoted program name.
    for (std::string_view line : {"", "    ", "no-such-program-here x", "\"\" x"})
        EXPECT_EQ(withoutViewer.start(line, 0), 0) << line;
    // Failed starts leave nothing behind to reap.
    EXPECT_EQ(withoutViewer.unreaped(), 0u);
}

}  // namespace
}  // namespace kv
