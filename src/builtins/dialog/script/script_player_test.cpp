/*
 * Plays short scripts on a data block and checks each step and the flags left in the block.
 * Between calls the tests act as the shell: they fill in fields such as the folder count and path,
 * as the shell would before the dialog returns. Flags are read as raw bytes at fixed offsets, so
 * these tests also fail if a flag moves within the record.
 */
#include "builtins/dialog/script/script_player.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

using StepKind = ScriptStep::Kind;

class ScriptPlayerTest : public ::testing::Test {
protected:
    // Starts each test from a cleared block, so a flag that is found raised was set during that
    // test.
    void SetUp() override { block.clear(); }

    ScriptPlayer playerOf(std::string_view text) {
        ParsedScript script = parseScript(text);
        // An EXPECT, since the fatal ASSERT forms cannot be used in a function that returns a
        // value. A script with an error goes on as an empty one, and the later checks fail as
        // well.
        EXPECT_FALSE(script.error);
        return ScriptPlayer(std::move(script.lines));
    }
    // Reads by position in the record instead of by member name, which is what ties the tests to
    // the layout.
    char at(std::size_t offset) const { return reinterpret_cast<const char*>(&block)[offset]; }
    /// Offsets of every byte that holds "1" among the request flags.
    std::string raisedFlags() const {
        std::string raised;
        // These flags lie apart from one another; the unbroken run of the others is read by the
        // second loop, whose last offset, 30451, is included.
        for (std::size_t offset : {0, 6, 212, 213, 214, 30592})
            if (at(offset) == '1') raised += std::to_string(offset) + " ";
        for (std::size_t offset = 30435; offset <= 30451; ++offset)
            if (at(offset) == '1') raised += std::to_string(offset) + " ";
        // Each offset is followed by a space, so one raised flag reads "30436 " and none reads as
        // an empty string.
        return raised;
    }

    DataBlock block;
};

// The second string shows both halves of a step: 30436 has gone and 30437 has come. The comment
// between the two raises yields no step but still moves the line number to 3.
TEST_F(ScriptPlayerTest, RaisesOneFlagACallAndLowersItOnTheNext) {
    ScriptPlayer player = playerOf("raise folder-list\n# between\nraise new-folder\n");

    ScriptStep step = player.next(block);
    EXPECT_EQ(step.kind, StepKind::Raised);
    EXPECT_EQ(step.request->name, "folder-list");
    EXPECT_EQ(step.line, 1);
    EXPECT_EQ(raisedFlags(), "30436 ");

    step = player.next(block);
    EXPECT_EQ(step.request->name, "new-folder");
    EXPECT_EQ(step.line, 3);
    EXPECT_EQ(raisedFlags(), "30437 ");
}

TEST_F(ScriptPlayerTest, TheEndOfTheScriptRaisesExitEveryTime) {
    ScriptPlayer player = playerOf("raise document\n");
    player.next(block);
    // Two calls past the end show that exit is raised anew each time, and that the document flag
    // does not linger beside it.
    for (int call = 0; call < 2; ++call) {
        const ScriptStep step = player.next(block);
        EXPECT_EQ(step.kind, StepKind::Ended);
        EXPECT_EQ(step.request->name, "exit");
        EXPECT_EQ(raisedFlags(), "0 ");
    }
}

TEST_F(ScriptPlayerTest, AnEmptyScriptExitsAtOnce) {
    ScriptPlayer player = playerOf("# nothing\n");
    EXPECT_EQ(player.next(block).kind, StepKind::Ended);
    EXPECT_EQ(raisedFlags(), "0 ");
}

TEST_F(ScriptPlayerTest, AppliesTheSetLinesBeforeItsRaise) {
    ScriptPlayer player = playerOf(
        "set data-path D:\\ACCOUNTS\nset folder-name BOOKS2025\nset list-index 1\n"
        "set function-code 0701\nset dialog-number 42\nraise new-folder\nset list-index 7\n");
    player.next(block);
    EXPECT_EQ(block.dataPath.trimmed(), "D:\\ACCOUNTS");
    EXPECT_EQ(block.folderName.trimmed(), "BOOKS2025");
    EXPECT_EQ(block.listIndex.view(), "0001");
    EXPECT_EQ(block.functionCode.view(), "0701");
    EXPECT_EQ(block.dialogNumber.view(), "0000000042");
    // Lines after the last raise are applied on the call that ends the script.
    EXPECT_EQ(player.next(block).kind, StepKind::Ended);
    EXPECT_EQ(block.listIndex.view(), "0007");
}

TEST_F(ScriptPlayerTest, LowersOnlyTheFlagItRaised) {
    ScriptPlayer player = playerOf("raise personnel\nraise kv1kv2\n");
    player.next(block);
    block.documentRequest.set(true);  // someone else's flag stays as it is
    player.next(block);
    // Offset 6 is the flag set by hand above. The personnel flag is gone, because the player
    // raised that one itself.
    EXPECT_EQ(raisedFlags(), "6 30451 ");
}

TEST_F(ScriptPlayerTest, ExpectComparesWhatTheShellLeft) {
    ScriptPlayer player =
        playerOf("raise folder-list\nexpect folder-count 2\nexpect data-path D:\\A\nraise exit\n");
    // The first call ends at the raise, so the values set next are in place before the expect
    // lines run.
    player.next(block);
    block.folderCount.setValue(2);
    block.dataPath.set("D:\\A");
    const ScriptStep step = player.next(block);
    EXPECT_EQ(step.kind, StepKind::Raised);
    EXPECT_EQ(step.request->name, "exit");
}

TEST_F(ScriptPlayerTest, AFailedExpectRaisesNothingAndFailsAgainWhenCalledAgain) {
    ScriptPlayer player = playerOf("raise folder-list\nexpect folder-count 2\nraise exit\n");
    player.next(block);
    block.folderCount.setValue(3);
    // The second round proves that the failing line stays current: the same line and message come
    // back, and the script does not slip on to its exit.
    for (int call = 0; call < 2; ++call) {
        const ScriptStep step = player.next(block);
        EXPECT_EQ(step.kind, StepKind::Failed);
        EXPECT_EQ(step.request, nullptr);
        EXPECT_EQ(step.line, 2);
        // The expected value appears as the script wrote it and the found one as the field stores
        // it, with leading zeros.
        EXPECT_EQ(step.failure, "expected folder-count '2', found '003'");
        // Empty already in the first round: the folder-list flag was lowered before the expect
        // line was tried.
        EXPECT_EQ(raisedFlags(), "");
    }
}

TEST_F(ScriptPlayerTest, SelectFindsAListedFolderWhateverItsLetterCase) {
    block.folderList[0].set("BOOKS2024");
    block.folderList[1].set("BOOKS2025");
    block.folderList[2].set("HIDDEN");  // beyond the folder count: not listed
    block.folderCount.setValue(2);
    ScriptPlayer player = playerOf("select books2025\nraise open-folder\nselect hidden\n");
    EXPECT_EQ(player.next(block).kind, StepKind::Raised);
    // BOOKS2025 is the second entry, at index 1 of the array; the list index counts from 1.
    EXPECT_EQ(block.listIndex.view(), "0002");
    // The third entry does match the name, letter case aside, but the count of 2 ends the search
    // before it.
    const ScriptStep step = player.next(block);
    EXPECT_EQ(step.kind, StepKind::Failed);
    EXPECT_EQ(step.line, 3);
    EXPECT_EQ(step.failure, "folder 'hidden' is not in the folder list");
}

}  // namespace
}  // namespace kv
