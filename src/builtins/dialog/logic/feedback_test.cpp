/*
 * Plays one round per table row: the clerk raises a request on a starting list, the block is
 * rewritten as the shell would leave it, and settle() is compared with the expected line. Each row
 * is then raised again with a note shown, which must silence it.
 */
#include "builtins/dialog/logic/feedback.hpp"

#include <gtest/gtest.h>

namespace kv::dialog {
namespace {

class FeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        block.clear();
        list({"BOOKS2024", "NORTHWIND"});
    }
    // Clears the whole block, not just the list, so fields such as the folder name or path status
    // have to be set after this call.
    void list(std::initializer_list<const char*> names) {
        block.clear();
        std::size_t i = 0;
        for (const char* name : names) block.folderList[i++].set(name);
        // The count must match the entries filled, because lookups read only that many.
        block.folderCount.setValue(i);
    }

    DataBlock block;
    Feedback feedback;
};

TEST_F(FeedbackTest, SaysWhatTheShellDidOnceAndNothingAfterANote) {
    struct Case {
        Request request;
        const char* field;                         ///< folder name or data path as raised
        std::initializer_list<const char*> after;  ///< the folders the shell left listed
        int pathStatus;
        const char* said;
    };
    // The first row types the name in small letters: it matches the listed BOOKS2026, and the
    // message repeats it as typed.
    const Case cases[] = {
        {Request::NewFolder, "books2026", {"BOOKS2024", "BOOKS2026"}, 0, "Folder books2026 created"},
        {Request::NewFolder, "BOOKS2026", {"BOOKS2024"}, 0, ""},  // not there: the shell did not make it
        {Request::RemoveFolder, "BOOKS2024", {"NORTHWIND"}, 0, "Folder BOOKS2024 removed"},
        {Request::RemoveFolder, "BOOKS2024", {"BOOKS2024"}, 0, ""},
        {Request::PathChange, "D:\\OTHER", {}, 0, "Data path changed to D:\\OTHER"},
        {Request::PathChange, "D:\\NOPE", {}, 1, ""},
        {Request::NumberCopy, "", {}, 0, "Dialog number copied"},
        {Request::FolderList, "", {}, 0, "List refreshed"},
        {Request::OpenFolder, "", {}, 0, ""},
    };
    for (const Case& c : cases) {
        list({"BOOKS2024", "NORTHWIND"});
        if (c.request == Request::PathChange)
            block.dataPath.set(c.field);
        else
            block.folderName.set(c.field);
        feedback.clerkRaised(c.request, block);
        // This also wipes the name and path just raised, so the expected text can only come from
        // the copy that clerkRaised() took.
        list(c.after);
        block.dataPathStatus.setValue(static_cast<std::uint64_t>(c.pathStatus));
        EXPECT_EQ(feedback.settle(block), c.said) << c.said;
        EXPECT_EQ(feedback.settle(block), "") << "said once";

        feedback.clerkRaised(c.request, block);
        // Has to follow clerkRaised(), which resets the mark for the new request.
        feedback.noticeShown();
        EXPECT_EQ(feedback.settle(block), "") << "a note has told the clerk already";
    }
}

}  // namespace
}  // namespace kv::dialog
