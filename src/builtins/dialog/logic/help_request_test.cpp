// What F1 says on the status line when no page can be shown, on the fake
// host with a real folder for drive D: (the viewer and the help file are
// looked for on the host).

#include "builtins/dialog/logic/help_request.hpp"

#include <gtest/gtest.h>

#include "support/fake_builtin_context.hpp"
#include "support/temporary_folder.hpp"

namespace kv::dialog {
namespace {

TEST(HelpRequest, TheStatusLineSaysWhyNoPageCanBeShown) {
    const support::TemporaryFolder drive;
    const std::string folder = drive.folder("viewer").string();
    const std::string missing = (drive.path() / "gone").string();
    const std::string runnable = KV_SHELL_BINARY;  // any program that can be started
    const struct {
        std::string viewer;
        bool helpFile;
        std::optional<std::string> why;
    } cases[] = {
        {missing, true, "The help viewer could not be started: " + missing + " does not exist"},
        {folder, true, "The help viewer could not be started: " + folder + " is a folder"},
        {runnable, false, "No help file: D:\\kvalhp.chm is missing"},
        {runnable, true, std::nullopt},
    };
    for (const auto& c : cases) {
        support::FakeBuiltinContext world("D=" + drive.path().string());
        world.fake.files.current = "D:\\";
        world.variables.helpViewer = c.viewer;
        std::filesystem::remove(drive / "kvalhp.chm");
        if (c.helpFile) drive.file("kvalhp.chm", "ITSF");
        EXPECT_EQ(helpUnavailable(world.context), c.why) << c.viewer << (c.helpFile ? " with" : " without");
    }
}

}  // namespace
}  // namespace kv::dialog
