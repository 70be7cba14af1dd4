#include "builtins/dialog/logic/automatic_requests.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace kv::dialog {
namespace {

class AutomaticRequestsTest : public ::testing::Test {
protected:
    void SetUp() override { block.clear(); }

    /// Every request returned at once until it is the clerk's turn.
    std::vector<Request> drain() {
        std::vector<Request> raised;
        while (raised.size() < 10) {  // a bound, in case it were never the clerk's turn
            const auto request = automatic.next(block);
            if (!request) break;
            raised.push_back(*request);
        }
        return raised;
    }
    /// Byte 30343 onwards: the data path status as the shell sees it.
    std::string_view status() const { return rawView(block).substr(30343, 4); }

    DataBlock block;
    AutomaticRequests automatic;
};

TEST_F(AutomaticRequestsTest, ANewDialogFetchesTheDataPathThenTheFolderList) {
    automatic.start();
    EXPECT_EQ(drain(), (std::vector{Request::DataPath, Request::FolderList}));
    EXPECT_EQ(drain(), std::vector<Request>{});
}

TEST_F(AutomaticRequestsTest, WithoutAStartTheClerkIsServedAtOnce) {
    EXPECT_EQ(drain(), std::vector<Request>{});
}

TEST_F(AutomaticRequestsTest, ADataPathChangeThatWorkedFetchesTheNewFolderList) {
    automatic.clerkRaised(Request::PathChange, block);
    EXPECT_EQ(drain(), std::vector{Request::FolderList});
}

TEST_F(AutomaticRequestsTest, AFailedDataPathChangeKeepsTheOldList) {
    automatic.clerkRaised(Request::PathChange, block);
    block.dataPathStatus.setValue(1);  // as the shell's change step sets it
    EXPECT_EQ(drain(), std::vector<Request>{});
    EXPECT_EQ(status(), "0001");
}

TEST_F(AutomaticRequestsTest, AChangeAfterAFailedOneIsJudgedOnItsOwn) {
    block.dataPathStatus.setValue(1);
    automatic.clerkRaised(Request::PathChange, block);
    EXPECT_EQ(status(), "0000");
    EXPECT_EQ(drain(), std::vector{Request::FolderList});
}

TEST_F(AutomaticRequestsTest, EachRequestFetchesWhatItChangedAndShowClearsAFailedChangesMark) {
    // After a failed change (status "0001"): what the dialog fetches next, and the status then.
    struct Expected {
        std::vector<Request> fetched;
        const char* status;
    };
    const std::map<Request, Expected> special = {
        {Request::PathChange, {{Request::FolderList}, "0000"}},
        {Request::DataPath, {{}, "0000"}},  // the field shows the path in use again
        {Request::NewFolder, {{Request::FolderList}, "0001"}},
        {Request::RemoveFolder, {{Request::FolderList}, "0001"}},
    };
    for (Request request : allRequests()) {
        block.dataPathStatus.setValue(1);
        automatic.clerkRaised(request, block);
        const auto found = special.find(request);
        const Expected expected = found != special.end() ? found->second : Expected{{}, "0001"};
        EXPECT_EQ(drain(), expected.fetched) << static_cast<int>(request);
        EXPECT_EQ(status(), expected.status) << static_cast<int>(request);
    }
}

TEST_F(AutomaticRequestsTest, ARestartForgetsAPendingPathChange) {
    automatic.clerkRaised(Request::PathChange, block);
    automatic.start();
    EXPECT_EQ(drain(), (std::vector{Request::DataPath, Request::FolderList}));
}

}  // namespace
}  // namespace kv::dialog
