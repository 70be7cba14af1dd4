// The scripted dialog as the shell's dsgrun: the shell's own loop played
// from a script.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "builtins/dialog/script/scripted_dialog.hpp"
#include "record/report_blocks.hpp"
#include "record/working_record.hpp"
#include "shell/loop/entry.hpp"
#include "support/block_bytes.hpp"
#include "support/fake_builtin_context.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

/// The scripted dialog as dsgrun of the shell's own loop, on the fake host
/// (current directory D:\ACCOUNTS); errnote and msgpanel post their notices.
class ScriptedDialogInShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.variables.dialogTranscript = folder / "transcript.txt";
        // The dialog is made on the first call, by which time runShellOn has written run.kvs, and
        // is kept so that later calls reach the same object and its place in the script.
        world.fake.programs.define("dsgrun", [this](BlockList blocks) {
            if (!dsgrun) dsgrun = makeScriptedDialog(world.context, folder / "run.kvs");
            return dsgrun->call(blocks);
        });
        world.fake.programs.define("errnote", [this](BlockList blocks) {
            const auto& block = support::blockAt<ErrorReportBlock>(blocks, 0);
            // An error notice carries its code in the second field and no text; the message notice
            // below does the reverse.
            world.notices.post({Notice::Kind::Error, std::string(block.code.view()), ""});
            return 0;
        });
        world.fake.programs.define("msgpanel", [this](BlockList blocks) {
            const auto& block = support::blockAt<MessagePanelBlock>(blocks, 0);
            // The block's text has a fixed width, so its padding is trimmed before it is posted.
            world.notices.post({Notice::Kind::Message, "", std::string(block.text.trimmed())});
            return 0;
        });
    }
    int runShellOn(std::string_view script) {
        // The script has to be on disk before the shell starts, since the first dsgrun call opens
        // the dialog on it.
        folder.file("run.kvs", script);
        return runShell(world.host, record);
    }

    std::string transcript() const { return support::readFile(folder / "transcript.txt"); }

    support::TemporaryFolder folder;
    support::FakeBuiltinContext world;
    // Declared after the folder and the world, and so destroyed before them; it is made from the
    // world's context and a path in the folder.
    std::unique_ptr<Program> dsgrun;
    WorkingRecord record;
};

TEST_F(ScriptedDialogInShellTest, DataPathRequestShowsTheDataPath) {
    EXPECT_EQ(runShellOn("raise data-path\nraise pdf-tool\nraise exit\n"), 0);
    const std::string text = transcript();
    // Each script line is one step. The path requested in step 1 appears under step 2, once the
    // shell has handled the request and called the dialog again.
    EXPECT_NE(text.find("step 2: raise pdf-tool (line 2)\n  data path: D:\\ACCOUNTS\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("step 3: raise exit (line 3)\n  data path: D:\\ACCOUNTS\n"), std::string::npos);
    EXPECT_NE(text.find("  message: Error - PDFtk free download  site is not available.\n"),
              std::string::npos);
    // The script raised both requests, so finding them down shows that they were lowered again
    // during the run.
    EXPECT_FALSE(record.data.dataPathRequest.raised());
    EXPECT_FALSE(record.data.pdfToolRequest.raised());
}

TEST_F(ScriptedDialogInShellTest, AMalformedScriptEndsTheShellWithTheDialogError) {
    // The first line is well formed and only the second is not, yet the run as a whole ends with
    // the malformed-script code.
    EXPECT_EQ(runShellOn("raise data-path\nset list-index x\n"), kScriptMalformed);
    // Stops the test here when nothing was written, because back() on an empty list is undefined.
    ASSERT_FALSE(world.fake.console.writes.empty());
    EXPECT_EQ(world.fake.console.writes.back().text, "Dialog System Error = 0003");
    const std::vector<std::string> calls = world.fake.programs.calls();
    // A single call shows that the shell did not try the dialog again after the failure.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "dsgrun"), 1);
}

}  // namespace
}  // namespace kv
