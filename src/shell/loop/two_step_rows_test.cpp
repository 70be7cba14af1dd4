// The new-folder and open-folder requests: their second half runs only when
// the first did not fail, and a failure goes back to the dialog without the
// dispatch reset.

#include "support/launch_fixture.hpp"
#include "shell/loop/dialog_loop.hpp"

namespace kv::support {
namespace {

class TwoStepRows : public LaunchFixture {
protected:
    TwoStepRows() { programs({"new-set", "usebegin", "payroll", "useend"}); }

    /// What the dialog returns with: one request, a function code, a typed name and a selection.
    void dialogReturns(Flag DataBlock::*request) {
        record.data.clear();
        (record.data.*request).set(true);
        setBytes(record.data.functionCode, "0123");
        record.data.folderName.set("BOOKS2025");
        record.data.folderList[0].set("BOOKS2024");
        setBytes(record.data.listIndex, "0001");
    }
};

struct FailedRow {
    const char* title;
    Flag DataBlock::*request;
    BlockChange signon;  // null: no signon program
    Strings codes;
};

TEST_F(TwoStepRows, FailedFirstHalfGoesBackWithoutReset) {
    const FailedRow rows[] = {
        {"folder exists", &DataBlock::newFolderRequest, leaveFunctionCode("0000"), {"603"}},
        {"signon missing", &DataBlock::openFolderRequest, nullptr, {"030"}},
        {"signon refuses", &DataBlock::openFolderRequest, leaveFunctionCode("0001"), {}},
    };
    fake.files.directories.insert("D:\\ACCOUNTS\\BOOKS2025");
    for (const FailedRow& row : rows) {
        SCOPED_TRACE(row.title);
        reports.clear();
        fake.programs.clearEvents();
        fake.programs.remove("signon");
        if (row.signon) program("signon", row.signon);
        dialogReturns(row.request);
        EXPECT_TRUE(handleDialogReturn(shell));
        EXPECT_EQ(reportedErrors(), row.codes);
        EXPECT_EQ(record.goBack.byte, '1');
        EXPECT_EQ(std::string(record.data.functionCode.view()), "0123");
        EXPECT_EQ(std::string(record.functionCode.view()), "0123");
        // Nothing of the second half: at most signon was called.
        for (const std::string& name : launched()) EXPECT_TRUE(name.starts_with("signon")) << name;
    }
}

TEST_F(TwoStepRows, SuccessfulRowEndsWithTheReset) {
    program("signon");
    for (Flag DataBlock::*request : {&DataBlock::newFolderRequest, &DataBlock::openFolderRequest}) {
        fake.programs.clearEvents();
        dialogReturns(request);
        EXPECT_TRUE(handleDialogReturn(shell));
        EXPECT_EQ(launched().size(), 4u);
        EXPECT_EQ(launched().back(), "useend");
        EXPECT_EQ(record.goBack.byte, '0');
        EXPECT_EQ(std::string(record.data.functionCode.view()), "0000");
    }
}

}  // namespace
}  // namespace kv::support
