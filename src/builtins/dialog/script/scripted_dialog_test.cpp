#include "builtins/dialog/script/scripted_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "support/block_bytes.hpp"
#include "support/fake_builtin_context.hpp"
#include "support/temporary_folder.hpp"
#include "record/report_blocks.hpp"
#include "record/working_record.hpp"

namespace kv {
namespace {

using support::TemporaryFolder;

class ScriptedDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        variables.dialogTranscript = folder / "transcript.txt";
        control.clear();
        control.controlCode.set("N");
        data.clear();
    }

    std::unique_ptr<Program> dialogFor(std::string_view script) {
        return makeScriptedDialog(context, folder.file("run.kvs", script));
    }
    int call(Program& dialog) {
        const std::array<void*, 2> blocks = {&control, &data};
        return dialog.call(BlockList(blocks.data(), blocks.size()));
    }
    /// Bytes 40 and 41 of the control block, most significant first.
    int dialogErrorCode() const {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&control);
        return bytes[40] * 256 + bytes[41];
    }
    std::string transcript() const { return support::readFile(folder / "transcript.txt"); }

    support::TemporaryFolder folder;
    support::FakeBuiltinContext world;
    support::FakeHost& fakeHost = world.fake;
    Host& host = world.host;
    KvVariables& variables = world.variables;
    NoticeBoard& notices = world.notices;
    BuiltinContext& context = world.context;
    ControlBlock control;
    DataBlock data;
};

TEST_F(ScriptedDialogTest, PlaysTheScriptAndContinuesOnTheReturnedBlock) {
    auto dialog = dialogFor("set function-code 0701\nraise aux-menu\n");
    EXPECT_EQ(call(*dialog), 0);
    EXPECT_EQ(dialogErrorCode(), 0);
    EXPECT_TRUE(data.auxMenuRequest.raised());
    EXPECT_EQ(data.functionCode.view(), "0701");
    EXPECT_EQ(call(*dialog), 0);  // the block as it returned it: continue
    EXPECT_FALSE(data.auxMenuRequest.raised());
    EXPECT_TRUE(data.exitRequest.raised());
    EXPECT_TRUE(fakeHost.console.diagnostics.empty());
}

TEST_F(ScriptedDialogTest, ControlCodeNStartsTheScriptAgain) {
    auto dialog = dialogFor("raise document\n");
    call(*dialog);
    call(*dialog);
    control.controlCode.set("N");
    EXPECT_EQ(call(*dialog), 0);
    EXPECT_TRUE(data.documentRequest.raised());
}

TEST_F(ScriptedDialogTest, TranscriptHasEveryStepAndTheNoticesSinceTheLastReturn) {
    auto dialog = dialogFor("raise folder-list\n");
    call(*dialog);
    notices.post({Notice::Kind::Error, "600", ""});
    notices.post({Notice::Kind::Message, "", "Error Occured on Rewrite."});
    data.dataPath.set("D:\\ACCOUNTS");
    call(*dialog);
    EXPECT_EQ(transcript(),
              "step 1: raise folder-list (line 1)\n"
              "  data path: \n  folders: 0\n  list index: 0000\n  function code: 0000\n"
              "  data path status: 0000\n"
              "step 2: raise exit (end of script)\n"
              "  data path: D:\\ACCOUNTS\n  folders: 0\n  list index: 0000\n  function code: 0000\n"
              "  data path status: 0000\n"
              "  error 600\n"
              "  message: Error Occured on Rewrite.\n");
}

TEST_F(ScriptedDialogTest, NoTranscriptWhenNoneIsAsked) {
    variables.dialogTranscript.reset();
    auto dialog = dialogFor("raise exit\n");
    EXPECT_EQ(call(*dialog), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "transcript.txt"));
}

TEST_F(ScriptedDialogTest, AMalformedLineEndsTheDialogWithADialogError) {
    auto dialog = dialogFor("raise folder-list\n# fine so far\nraise fly\n");
    EXPECT_EQ(call(*dialog), kScriptMalformed);
    EXPECT_EQ(dialogErrorCode(), kScriptMalformed);
    EXPECT_FALSE(data.folderListRequest.raised());  // nothing of the script is played
    const std::string where = (folder / "run.kvs").string() + ":3: unknown request 'fly'";
    ASSERT_EQ(fakeHost.console.diagnostics.size(), 1u);
    EXPECT_EQ(fakeHost.console.diagnostics[0], "kvshell: dialog script " + where);
    EXPECT_EQ(transcript().substr(0, transcript().find('\n')), "step 1: dialog error 3: " + where);
}

TEST_F(ScriptedDialogTest, AMissingScriptEndsTheDialogWithADialogError) {
    auto dialog = makeScriptedDialog(context, folder / "missing.kvs");
    EXPECT_EQ(call(*dialog), kScriptUnreadable);
    EXPECT_EQ(dialogErrorCode(), kScriptUnreadable);
    ASSERT_EQ(fakeHost.console.diagnostics.size(), 1u);
    EXPECT_EQ(fakeHost.console.diagnostics[0],
              "kvshell: dialog script " + (folder / "missing.kvs").string() + ": cannot be read");
}

TEST_F(ScriptedDialogTest, AFailedExpectEndsTheDialogWithADialogError) {
    auto dialog = dialogFor("raise folder-list\nexpect folder-count 2\n");
    call(*dialog);
    EXPECT_EQ(call(*dialog), kScriptCheckFailed);
    EXPECT_EQ(dialogErrorCode(), kScriptCheckFailed);
    EXPECT_FALSE(data.folderListRequest.raised());
    EXPECT_FALSE(data.exitRequest.raised());
    ASSERT_EQ(fakeHost.console.diagnostics.size(), 1u);
    EXPECT_EQ(fakeHost.console.diagnostics[0], "kvshell: dialog script " + (folder / "run.kvs").string() +
                                                   ":2: expected folder-count '2', found '000'");
    EXPECT_NE(transcript().find("step 2: dialog error 4 (line 2): expected folder-count '2', found '000'\n"),
              std::string::npos);
}

TEST_F(ScriptedDialogTest, AnUnwritableTranscriptEndsTheDialogWithADialogError) {
    variables.dialogTranscript = folder / "no-such-folder" / "transcript.txt";
    auto dialog = dialogFor("raise exit\n");
    EXPECT_EQ(call(*dialog), kTranscriptUnwritable);
    EXPECT_EQ(dialogErrorCode(), kTranscriptUnwritable);
    EXPECT_FALSE(data.exitRequest.raised());
}

TEST_F(ScriptedDialogTest, FewerThanTwoBlocksAreRefusedAndALoneControlBlockGetsTheErrorCode) {
    auto dialog = dialogFor("raise exit\n");
    EXPECT_EQ(dialog->call({}), kDialogCalledWrongly);
    const std::array<void*, 1> one = {&control};
    EXPECT_EQ(dialog->call(BlockList(one.data(), one.size())), kDialogCalledWrongly);
    EXPECT_EQ(dialogErrorCode(), kDialogCalledWrongly);
}

TEST_F(ScriptedDialogTest, NoticesStillArriveSafelyAfterTheDialogIsGone) {
    dialogFor("raise exit\n").reset();
    notices.post({Notice::Kind::Message, "", "nobody listens"});  // must not touch freed memory
}

}  // namespace
}  // namespace kv
