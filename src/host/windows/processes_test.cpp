// Starting command lines with CreateProcess.
#include "host/system/processes.hpp"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/temporary_folder.hpp"

namespace kv {
namespace {

class ProcessesTest : public ::testing::Test {
protected:
    support::TemporaryFolder temp;
    PathMapper paths{"", std::nullopt};
    std::string file() const { return (temp / "out.txt").string(); }
};

TEST_F(ProcessesTest, StartsTheCommandLineAsItIsAndWaitsUnlessToldNot) {
    SystemProcesses processes(paths, std::nullopt);
    // Flag 0 waits for the end, so the output file is complete when it is read. cmd would add
    // blanks behind a redirection to the echoed text, so the exact match also shows that the 20
    // blanks were cut off.
    EXPECT_EQ(processes.start("cmd.exe /c echo started> " + file() + std::string(20, ' '), 0), 1);
    EXPECT_EQ(support::readFile(file()), "started\r\n");
    EXPECT_EQ(processes.start("cmd.exe /c exit", 1), 1);
    // The length 23 is 15 characters of command, the null and 7 of "ignored"; without it the
    // string would end at the null.
    EXPECT_EQ(processes.start(std::string("cmd.exe /c exit\0ignored", 23), 0), 1);
    EXPECT_EQ(processes.start("no-such-program.exe", 0), 0);
    // Blanks leave no words, so start returns 0 before it tries to create a process.
    EXPECT_EQ(processes.start("   ", 0), 0);
}

TEST_F(ProcessesTest, AConfiguredViewerTakesHhExesPlace) {
    SystemProcesses processes(paths, std::string("cmd.exe"));
    // Only the first word is replaced; the others are put together again behind it, so cmd.exe
    // still sees its redirection.
    EXPECT_EQ(processes.start("HH.EXE /c echo shown> " + file(), 0), 1);
    EXPECT_EQ(support::readFile(file()), "shown\r\n");
    EXPECT_EQ(processes.start("  hh.exe /c echo again> " + file(), 0), 1);  // blanks before the program
    EXPECT_EQ(support::readFile(file()), "again\r\n");
}

TEST_F(ProcessesTest, TheViewerGetsTheHelpFileWithForwardSlashesOnTheSystemsDrives) {
    // DSONLINE's commands: the system's own drive letters, or KV_DRIVES's, in
    // its form with forward slashes ("D://kvalhp.chm" for drive D's root).
    const PathMapper mapped("D=" + temp.path().string(), std::nullopt);
    // Forward slashes here too, since the expected text is compared character by character.
    const std::string folder = temp.path().generic_string();
    const struct {
        const PathMapper& paths;
        std::string help;
        std::string viewerGets;
    } cases[] = {
        {paths, "D:/APPS/PAY/kvalhp.chm::/html/start.htm", "D:/APPS/PAY/kvalhp.chm::/html/start.htm"},
        {paths, "d:/APPS/kvalhp.chm::/html/", "D:/APPS/kvalhp.chm::/html/"},
        {mapped, "D://kvalhp.chm::/html/folders.htm", folder + "/kvalhp.chm::/html/folders.htm"},
        {mapped, "D:/APPS/PAY/kvalhp.chm::/html/start.htm", folder + "/APPS/PAY/kvalhp.chm::/html/start.htm"},
    };
    for (const auto& c : cases) {
        SystemProcesses processes(c.paths, std::string("cmd.exe"));
        // cmd.exe stands in as the viewer and echoes its argument, so the file shows the help path
        // after the mapping. The ">" touches the path and passes through the mapping as part of
        // the same word.
        EXPECT_EQ(processes.start("hh.exe /c echo " + c.help + "> " + file() + " ", 0), 1);
        EXPECT_EQ(support::readFile(file()), c.viewerGets + "\r\n") << c.help;
    }
}

TEST_F(ProcessesTest, AProgramStartedWithoutWaitingThatFailsIsToldOnce) {
    SystemProcesses processes(paths, std::nullopt);
    EXPECT_EQ(processes.start("cmd.exe /c exit 0", 1), 1);
    // An exit status of 0 is not recorded, so 3 is the result whichever program ends first.
    EXPECT_EQ(processes.start("cmd.exe /c exit 3", 1), 1);
    std::optional<int> failed;
    // unreaped only counts; the lastFailure call in the loop is what removes ended programs and
    // lets the count reach zero.
    while (processes.unreaped() > 0) {
        if (const auto status = processes.lastFailure()) failed = status;
        ::Sleep(10);
    }
    if (const auto status = processes.lastFailure()) failed = status;
    EXPECT_EQ(failed, 3);
    // Reading the failure also empties it, so a second call has nothing to tell.
    EXPECT_EQ(processes.lastFailure(), std::nullopt);
}

}  // namespace
}  // namespace kv
