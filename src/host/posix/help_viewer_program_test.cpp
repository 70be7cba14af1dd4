/*
 * Tests which help viewer is chosen, why one cannot be started, and how its argument is turned
 * into a host path. The last two run tables of cases against real files and folders in a temporary
 * folder.
 */
#include "host/system/help_viewer_program.hpp"

#include "host/help_viewer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/temporary_folder.hpp"

namespace kv {
namespace {

TEST(HelpViewerProgram, TakesTheConfiguredViewerAsGiven) {
    EXPECT_EQ(helpViewerProgram(std::string("/opt/viewer/bin/chm view")), "/opt/viewer/bin/chm view");
}

// A program with a slash is checked as a file, and one without is looked up in PATH, so the cases
// cover both branches and each reason in turn.
TEST(HelpViewerProgram, TellsWhyAViewerCannotBeStarted) {
    const support::TemporaryFolder temp;
    const std::string runnable = temp.file("view", "#!/bin/sh\n").string();
    // Adding the bit keeps the file's other permissions; "plain" below goes without it, which is
    // what sets the two apart.
    std::filesystem::permissions(runnable, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const std::string plain = temp.file("plain", "text").string();
    const std::string folder = temp.folder("viewer").string();
    const std::string missing = (temp.path() / "gone").string();
    const struct {
        std::string program;
        std::optional<std::string> problem;
    } cases[] = {
        {runnable, std::nullopt},
        {"sh", std::nullopt},  // found in PATH
        {missing, missing + " does not exist"},
        {folder, folder + " is a folder"},
        {plain, plain + " is not executable"},
        {"no-such-viewer-here", "no-such-viewer-here is not in PATH"},
    };
    for (const auto& c : cases) EXPECT_EQ(helpViewerProblem(c.program), c.problem) << c.program;
}

// Only the part before the first "::" is mapped; the rest reaches the viewer unchanged, even with
// another "::" in it. An argument that maps to no host path comes back as it was.
TEST(HelpViewerProgram, MapsTheHelpFileAndKeepsThePage) {
    const support::TemporaryFolder temp;
    // The mixed case shows that existing folders give their own spelling: APPS/PAY becomes
    // Apps/Pay. The help file itself is not created, so its name stays as given.
    temp.folder("d/Apps/Pay");
    temp.folder("unc/SERVER/SHARE/PAY");
    const PathMapper paths("D=" + (temp.path() / "d").string(), temp.path() / "unc");
    const std::string d = (temp.path() / "d").string(), unc = (temp.path() / "unc").string();
    const struct {
        std::string_view argument;
        std::string viewerGets;
    } cases[] = {
        {"D:/APPS/PAY/kvalhp.chm::/html/start.htm", d + "/Apps/Pay/kvalhp.chm::/html/start.htm"},
        {"D:\\APPS\\PAY\\kvalhp.chm::/html/start.htm", d + "/Apps/Pay/kvalhp.chm::/html/start.htm"},
        {"D:/APPS/PAY/kvalhp.chm::/html/", d + "/Apps/Pay/kvalhp.chm::/html/"},
        {"D:/APPS/PAY/kvalhp.chm::/html/a::b", d + "/Apps/Pay/kvalhp.chm::/html/a::b"},  // the first "::"
        {"D:/APPS/PAY/kvalhp.chm", d + "/Apps/Pay/kvalhp.chm"},
        {"//SERVER/SHARE/PAY/kvalhp.chm::/html/x.htm", unc + "/SERVER/SHARE/PAY/kvalhp.chm::/html/x.htm"},
        {"Q:/APPS/kvalhp.chm::/html/x.htm", "Q:/APPS/kvalhp.chm::/html/x.htm"},  // maps nowhere: as it is
        {"D:/../kvalhp.chm::/html/x.htm", "D:/../kvalhp.chm::/html/x.htm"},
        {"-mapid", "-mapid"},
        {"kvalhp.chm::/html/x.htm", "kvalhp.chm::/html/x.htm"},
    };
    for (const auto& c : cases) EXPECT_EQ(helpArgumentForHost(c.argument, paths), c.viewerGets) << c.argument;
}

}  // namespace
}  // namespace kv
