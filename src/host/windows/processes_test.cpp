// Starting command lines with CreateProcess.
#include "host/system/processes.hpp"

#include <gtest/gtest.h>

#include "support/temporary_folder.hpp"

namespace kv {
namespace {

class WindowsProcessesTest : public ::testing::Test {
protected:
    support::TemporaryFolder temp;
    PathMapper paths{"", std::nullopt};
    std::string file() const { return (temp / "out.txt").string(); }
};

TEST_F(WindowsProcessesTest, StartsTheCommandLineAsItIsAndWaitsUnlessToldNot) {
    SystemProcesses processes(paths, std::nullopt);
    // Flags 0 waits for the end, so the file is complete when it is read next.
    EXPECT_EQ(processes.start("cmd.exe /c echo started> " + file() + std::string(20, ' '), 0), 1);
    EXPECT_EQ(support::readFile(file()), "started\r\n");
    EXPECT_EQ(processes.start("cmd.exe /c exit", 1), 1);
    // The length 23 is 15 characters, the NUL and 7 more, so the string really holds the text
    // after the NUL.
    EXPECT_EQ(processes.start(std::string("cmd.exe /c exit\0ignored", 23), 0), 1);
    // Both a program that cannot be found and a blank line answer 0.
    EXPECT_EQ(processes.start("no-such-program.exe", 0), 0);
    EXPECT_EQ(processes.start("   ", 0), 0);
}

TEST_F(WindowsProcessesTest, AConfiguredViewerTakesHhExesPlace) {
    // With cmd.exe as the viewer, the arguments passed on leave a trace in a file.
    SystemProcesses processes(paths, std::string("cmd.exe"));
    // Upper case checks that the name is recognised in any letter case.
    EXPECT_EQ(processes.start("HH.EXE /c echo shown> " + file(), 0), 1);
    EXPECT_EQ(support::readFile(file()), "shown\r\n");
    EXPECT_EQ(processes.start("  hh.exe /c echo again> " + file(), 0), 1);  // blanks before the program
    EXPECT_EQ(support::readFile(file()), "again\r\n");
}

}  // namespace
}  // namespace kv
