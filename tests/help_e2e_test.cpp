// The help command end to end: a site's dialog asks DSONLINE for a page, as
// a dialog does for F1, and the help viewer that KV_HELP_VIEWER names gets
// the help file in its published form, forward slashes, on the system's own
// drive letter (on Linux the host folder that the drive's letter names).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "host/system/platform.hpp"
#include "support/eventually.hpp"
#include "support/process_runner.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

/// A viewer that appends the line it was started with to KV_TEST_HELP_LOG:
/// on Windows the recorder of the window's tests (its whole command line,
/// KV_HELP_RECORDER), elsewhere a script ("viewer" and its arguments).
fs::path recordingViewer(const support::TemporaryFolder& temp) {
    if (!std::string_view(KV_HELP_RECORDER).empty()) return KV_HELP_RECORDER;
    const fs::path viewer =
        temp.file("viewer", "#!/bin/sh\nprintf 'viewer %s\\n' \"$*\" >> \"$KV_TEST_HELP_LOG\"\n");
    fs::permissions(viewer, fs::perms::owner_all);
    return viewer;
}

TEST(HelpEndToEnd, TheViewerGetsTheHelpFileWithForwardSlashes) {
    struct Case {
        const char* folder;  ///< the current directory, D:\ being the test's folder
        const char* topic;
        const char* argument;  ///< what the viewer gets after the test's folder
    };
    const Case cases[] = {
        {"APPS\\PAY\\Source", "start.htm", "/APPS/PAY/kvalhp.chm::/html/start.htm"},
        {"APPS\\PAY", "folders.htm", "/APPS/PAY/kvalhp.chm::/html/folders.htm"},
        {"APPS\\Source\\X", "start.htm", "/APPS/kvalhp.chm::/html/start.htm"},  // the blanks end the folder
        {"APPS\\source", "start.htm", "/APPS/source/kvalhp.chm::/html/start.htm"},
        {"APPS\\PAY", "", "/APPS/PAY/kvalhp.chm::/html/"},
    };
    for (const Case& c : cases) {
        const support::TemporaryFolder temp;
        const fs::path log = temp / "viewer.log";
        std::string folder = c.folder;
        std::replace(folder.begin(), folder.end(), '\\', '/');
        // On Linux drive D is the test's folder, and the viewer gets its host
        // folder; on Windows the site's own drives, as a site has them.
        std::map<std::string, std::string> environment{
            {"KV_PATH", (fs::path(KV_TEST_PROGRAMS_DIR) / "help-site").string()},
            {"KV_HELP_VIEWER", recordingViewer(temp).string()},
            {"KV_TEST_HELP_LOG", log.string()},
            {"KV_TEST_HELP_TOPIC", c.topic}};
        if (!platform::kWindowsPathsAreNative) environment.emplace("KV_DRIVES", "D=" + temp.path().string());
        const support::ProcessRun run =
            support::runProcess(KV_SHELL_BINARY, temp.folder(folder), environment);
        ASSERT_TRUE(run.exited) << run.errors;
        // DSONLINE returns the length of the current directory (D:\APPS\PAY's 11).
        const std::size_t root = platform::kWindowsPathsAreNative ? temp.path().string().size() + 1 : 3;
        EXPECT_EQ(run.exitCode, static_cast<int>(root + std::string_view(c.folder).size()))
            << c.folder << "\n"
            << run.errors;
        const std::string expected =
            std::string(" ").append(temp.path().generic_string()).append(c.argument).append("\n");
        EXPECT_TRUE(support::eventually([&] { return support::readFile(log).ends_with(expected); }))
            << c.folder << ": " << support::readFile(log) << "\nexpected the line to end with:" << expected
            << run.errors;
    }
}

}  // namespace
}  // namespace kv
