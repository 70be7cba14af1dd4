#include "builtins/dialog/script/transcript.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Transcript, HeadingNamesTheStepAndItsRequest) {
    const ScriptRequest& exit = exitScriptRequest();
    const ScriptRequest& folders = *findScriptRequest("folder-list");
    EXPECT_EQ(transcriptHeading(2, {ScriptStep::Kind::Raised, &folders, 7, {}}, 0),
              "step 2: raise folder-list (line 7)");
    EXPECT_EQ(transcriptHeading(3, {ScriptStep::Kind::Ended, &exit, 0, {}}, 0),
              "step 3: raise exit (end of script)");
    EXPECT_EQ(transcriptHeading(4, {ScriptStep::Kind::Failed, nullptr, 9, "expected x"}, 4),
              "step 4: dialog error 4 (line 9): expected x");
}

TEST(Transcript, EntryShowsWhatTheDialogShowsAndTheNotices) {
    DataBlock block;
    block.clear();
    block.dataPath.set("D:\\ACCOUNTS");
    block.folderList[0].set("BOOKS2024");
    block.folderList[1].set("BOOKS2025");
    block.folderList[2].set("STALE");  // beyond the count
    block.folderCount.setValue(2);
    block.listIndex.setValue(2);
    block.functionCode.setValue(701);
    block.dataPathStatus.setValue(1);
    const std::vector<Notice> notices = {
        {Notice::Kind::Error, "603", "Folder cannot be created"},
        {Notice::Kind::Error, "600", ""},
        {Notice::Kind::Message, "", "Error Occured on Rewrite."},
    };
    EXPECT_EQ(transcriptEntry("step 1: raise exit (line 1)", block, notices),
              "step 1: raise exit (line 1)\n"
              "  data path: D:\\ACCOUNTS\n"
              "  folders: 2\n"
              "    1: BOOKS2024\n"
              "    2: BOOKS2025\n"
              "  list index: 0002\n"
              "  function code: 0701\n"
              "  data path status: 0001\n"
              "  error 603: Folder cannot be created\n"
              "  error 600\n"
              "  message: Error Occured on Rewrite.\n");
}

TEST(Transcript, AFolderCountThatIsNoNumberListsNothing) {
    DataBlock block;
    block.clear();
    block.folderCount.bytes[1] = ' ';
    const std::string entry = transcriptEntry("step 1", block, {});
    EXPECT_NE(entry.find("  folders: not a number: '0 0'\n  list index"), std::string::npos) << entry;
}

TEST(Transcript, AFolderCountAboveTheListShowsEveryEntry) {
    DataBlock block;
    block.clear();
    block.folderCount.setValue(999);
    const std::string entry = transcriptEntry("step 1", block, {});
    EXPECT_NE(entry.find("    300: \n  list index"), std::string::npos);
    EXPECT_EQ(entry.find("    301:"), std::string::npos);
}

}  // namespace
}  // namespace kv
