// On the real program run-time: a site's dialog program (tests/programs/exit7)
// in KV_PATH, or none there and the built-in one.

#include "assembly/startup_notices.hpp"

#include <gtest/gtest.h>

#include "host/system/library_loader.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct ShellRun {
    explicit ShellRun(fs::path kvPathFolder) : programs(loader, folders, {std::move(kvPathFolder)}) {
        programs.setBuiltins(
            {{"dsgrun", [] { return std::make_unique<FunctionProgram>([](BlockList) { return 0; }); }},
             {"errnote", [] { return std::make_unique<FunctionProgram>([](BlockList) { return 0; }); }}});
        holdNoticesForTheDialog(programs, notices);
    }
    void call(std::string_view name) {
        char control[400] = {};
        char data[4000] = {};
        void* blocks[] = {control, data};
        ASSERT_TRUE(programs.call(name, blocks).found) << name;
    }

    SystemLibraryLoader loader;
    FolderListings folders;
    ProgramRuntime programs;
    std::vector<std::string> onStandardError;
    NoticeBoard notices{[this](const Notice& notice) { onStandardError.push_back(notice.text); }};
};

TEST(StartupNotices, TheyWaitForTheBuiltInDialogAndGoToStandardErrorWhenASiteDialogIsCalled) {
    const support::TemporaryFolder empty;
    const struct {
        const char* what;
        fs::path kvPathFolder;
        std::vector<std::string> beforeTheDialog, afterItsFirstCall;
    } cases[] = {
        {"built-in dialog", empty.path(), {}, {}},  // its first turn takes them
        {"a site's dialog", fs::path(KV_TEST_PROGRAMS_DIR) / "exit7", {}, {"start libraries not found"}},
    };
    for (const auto& c : cases) {
        ShellRun run(c.kvPathFolder);
        run.notices.post({Notice::Kind::Note, "", "start libraries not found"});
        run.call("errnote");  // a built-in other than the dialog changes nothing
        EXPECT_EQ(run.onStandardError, c.beforeTheDialog) << c.what;
        run.call("dsgrun");
        EXPECT_EQ(run.onStandardError, c.afterItsFirstCall) << c.what;
        EXPECT_EQ(run.notices.takeWaiting().empty(), !c.afterItsFirstCall.empty()) << c.what;
    }
}

TEST(StartupNotices, WithASiteDialogLaterNoticesGoToStandardErrorAtOnce) {
    ShellRun run(fs::path(KV_TEST_PROGRAMS_DIR) / "exit7");
    run.call("dsgrun");
    run.notices.post({Notice::Kind::Error, "603", "the program folder cannot be read"});
    EXPECT_EQ(run.onStandardError, std::vector<std::string>{"the program folder cannot be read"});
}

}  // namespace
}  // namespace kv
