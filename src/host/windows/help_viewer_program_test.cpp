/*
 * Checks the reason given when a help viewer cannot be started, and the default when none is
 * configured. Each case pairs a program with its expected problem, and no value means that none
 * was found. Bare names go through the system's search, names with a separator to the file system.
 */
#include "host/system/help_viewer_program.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/temporary_folder.hpp"

namespace kv {
namespace {

TEST(HelpViewerProgram, TellsWhyAViewerCannotBeStarted) {
    const support::TemporaryFolder temp;
    const std::string folder = temp.folder("viewer").string();
    const std::string missing = (temp.path() / "gone.exe").string();
    const struct {
        std::string program;
        std::optional<std::string> problem;
    } cases[] = {
        {"hh.exe", std::nullopt},  // in the Windows folder
        {"cmd", std::nullopt},     // found with its .exe
        {"no-such-viewer-here.exe", "no-such-viewer-here.exe is not in the system's folders or PATH"},
        {missing, missing + " does not exist"},
        {folder, folder + " is a folder"},
    };
    for (const auto& c : cases) EXPECT_EQ(helpViewerProblem(c.program), c.problem) << c.program;
    EXPECT_EQ(helpViewerProgram(std::nullopt), "hh.exe");
}

}  // namespace
}  // namespace kv
