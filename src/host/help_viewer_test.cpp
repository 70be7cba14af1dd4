#include "host/help_viewer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/system/system_text.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

TEST(HelpViewer, KnowsHhExeInAnyCaseAndFolder) {
    const struct {
        std::string_view program;
        bool viewer;
    } cases[] = {
        {"hh.exe", true},      {"HH.EXE", true},   {"Hh", true},       {"C:\\WINDOWS\\hh.exe", true},
        {"D:/x/HH.exe", true}, {"hhh.exe", false}, {"hh.exe2", false}, {"notepad.exe", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(namesHelpViewer(c.program), c.viewer) << c.program;
}

// A help file in a folder of letters beyond a-z reaches the viewer in the
// system's text (the code page on Windows), as the command line that
// carries it is, and with forward slashes.
TEST(HelpViewer, AHelpFileBeyondAToZGoesInTheSystemsText) {
    const support::TemporaryFolder temp;
    const std::string folder = systemTextFromUtf8("L\xC3\x96HNE").text;  // LÖHNE
    temp.folder("d");
    std::filesystem::create_directory(temp.path() / "d" / hostPath(folder));
    const PathMapper paths("D=" + (temp.path() / "d").string(), std::nullopt);
    EXPECT_EQ(
        helpArgumentForHost("D:/" + folder + "/kvalhp.chm::/html/start.htm", paths),
        shownGenericPathText(temp.path() / "d" / hostPath(folder) / "kvalhp.chm") + "::/html/start.htm");
    EXPECT_NE(helpArgumentForHost("D:/" + folder + "/kvalhp.chm", paths).find(folder + "/kvalhp.chm"),
              std::string::npos);
}

}  // namespace
}  // namespace kv
