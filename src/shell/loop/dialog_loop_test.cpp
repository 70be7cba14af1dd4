/*
 * Drives the dialog loop and its request handlers against a fake host, with the dialog program
 * replaced by a script. A test queues callbacks that change the control and data blocks as a
 * dialog would, runs the loop, then checks the programs called, the console output and the record.
 * When the script runs out the fake dialog raises the exit request, so the loop ends. Some tests
 * call handleDialogReturn or a request handler directly.
 */
#include "shell/loop/dialog_loop.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "support/shell_fixture.hpp"
#include "shell/loop/loop_requests.hpp"

namespace kv {
namespace {

class DialogLoopTest : public support::ShellTest {
protected:
    /// Each dialog call runs the next scripted return on the data block.
    std::vector<std::function<void(ControlBlock&, DataBlock&)>> returns;
    // The function code as each dialog call finds it, reset or kept by the request before.
    std::vector<std::string> functionCodesSeen;

    void SetUp() override {
        ShellTest::SetUp();
        record.control.clear();
        record.data.clear();
        fake.programs.define("dsgrun", [this](BlockList blocks) {
            auto& control = support::blockAt<ControlBlock>(blocks, 0);
            auto& data = support::blockAt<DataBlock>(blocks, 1);
            functionCodesSeen.emplace_back(data.functionCode.view());
            // Without this a flag raised in one return would still be up in the next and be
            // dispatched again.
            data = lowered(data);
            const std::size_t call = calls++;
            if (call < returns.size())
                returns[call](control, data);
            else
                data.exitRequest.set(true);
            // Each call returns its own value, 10, 11, 12 and so on, so the return code tells
            // which call set it last.
            return static_cast<int>(10 + call);
        });
        fake.programs.defineReturning("docoutpt", 0);
    }

    /// The dialog lowers every flag it raised before.
    static DataBlock lowered(DataBlock data) {
        // The six flags that the scripts raise come from a cleared block; the function code and
        // the rest stay as the loop left them.
        DataBlock cleared;
        cleared.clear();
        data.exitRequest = cleared.exitRequest;
        data.documentRequest = cleared.documentRequest;
        data.numberCopyRequest = cleared.numberCopyRequest;
        data.dataPathRequest = cleared.dataPathRequest;
        data.pdfToolRequest = cleared.pdfToolRequest;
        data.transferRequest1 = cleared.transferRequest1;
        return data;
    }

    std::size_t calls = 0;
};

// Exit is up in both scripted returns, but the document and number copy rows stand before it, so
// it is served only in the third, where it is up alone.
TEST_F(DialogLoopTest, FirstRaisedFlagWinsInTableOrder) {
    returns.push_back([](ControlBlock&, DataBlock& d) {
        d.exitRequest.set(true);
        d.documentRequest.set(true);
    });
    returns.push_back([](ControlBlock&, DataBlock& d) {
        d.exitRequest.set(true);
        d.numberCopyRequest.set(true);
        d.dialogNumber.setValue(4711);
    });
    runDialogLoop(shell);
    // document output, then number copy, then the exit on the third return
    EXPECT_EQ(calls, 3u);
    EXPECT_EQ(fake.programs.calls(), (std::vector<std::string>{"dsgrun", "docoutpt", "dsgrun", "dsgrun"}));
    EXPECT_EQ(record.launch.dialogNumber.view(), "0000004711");
    EXPECT_EQ(record.returnCode, 12);  // the last dialog call's value
}

// One request is served per return. The transfer row comes first and the next dialog call lowers
// both flags, so the data path is never filled.
TEST_F(DialogLoopTest, DataPathRequestComesAfterTheTransfers) {
    record.programFolderDrive.set("E");
    record.programFolderPath.set("PAY");
    returns.push_back([](ControlBlock&, DataBlock& d) {
        d.dataPathRequest.set(true);
        d.transferRequest1.set(true);
    });
    fake.files.searches["E:\\PAY\\*."] = {0, {}};
    runDialogLoop(shell);
    EXPECT_EQ(fake.files.patterns, std::vector<std::string>{"E:\\PAY\\*."});  // the transfer's scan ran
    EXPECT_TRUE(record.data.dataPath.isBlank());
}

// The PDF tool row goes back without a reset, so the second call finds 0701. Its return raises no
// flag, which resets the code, as does the document request after it.
TEST_F(DialogLoopTest, FunctionCodeKeptAfterBackAndZeroAfterReset) {
    returns.push_back([](ControlBlock&, DataBlock& d) {
        d.functionCode.setValue(701);
        d.pdfToolRequest.set(true);
    });
    returns.push_back([](ControlBlock&, DataBlock& d) { d.functionCode.setValue(702); });
    returns.push_back([](ControlBlock&, DataBlock& d) {
        std::copy_n(" 7 3", 4, d.functionCode.bytes);
        d.documentRequest.set(true);
    });
    runDialogLoop(shell);
    EXPECT_EQ(functionCodesSeen, (std::vector<std::string>{"0000", "0701", "0000", "0000"}));
}

// Setting the bits 0x30 turns a blank, 0x20, into the digit 0 and leaves 7, 0x37, as it is.
TEST_F(DialogLoopTest, WorkingCopyTurnsBlanksIntoZeros) {
    record.data.functionCode.bytes[0] = ' ';
    std::copy_n(" 7 3", 4, record.data.functionCode.bytes);
    record.data.pdfToolRequest.set(true);
    fake.programs.defineReturning("pdfcheck", 0);
    EXPECT_TRUE(handleDialogReturn(shell));
    EXPECT_EQ(record.functionCode.view(), "0703");
    EXPECT_EQ(record.data.functionCode.view(), " 7 3");  // back: the dialog's code unchanged
}

// None of the three characters counts as raised, and a raised flag without a table row is passed
// over, so no program runs.
TEST_F(DialogLoopTest, NoRaisedFlagAndOtherDigitsMeanReset) {
    for (char c : {'0', ' ', '2'}) {
        record.data.clear();
        record.data.exitRequest.byte = c;
        record.data.untestedFlag30442.set(true);
        record.data.functionCode.setValue(55);
        fake.programs.clearEvents();
        EXPECT_TRUE(handleDialogReturn(shell)) << c;
        EXPECT_EQ(record.data.functionCode.view(), "0000");
        EXPECT_TRUE(fake.programs.events.empty());
    }
}

// Just the first digit is cleared, 603 becoming 003; transferStep tests that digit alone after its
// scan.
TEST_F(DialogLoopTest, ErrorDigitIsZeroedAfterEveryReturn) {
    record.errorReport.code.setValue(603);
    record.data.clear();
    handleDialogReturn(shell);
    EXPECT_EQ(record.errorReport.code.view(), "003");
}

// The document request is raised along with error 7, so the call list shows that the error is
// tested before the dispatch.
TEST_F(DialogLoopTest, DialogFailureShowsTheCodeReadsOneCharacterAndEnds) {
    returns.push_back([](ControlBlock& c, DataBlock& d) {
        c.dialogErrorCode.setValue(7);
        d.documentRequest.set(true);
    });
    runDialogLoop(shell);
    ASSERT_EQ(fake.console.writes.size(), 1u);
    EXPECT_EQ(fake.console.writes[0].line, 24);
    EXPECT_EQ(fake.console.writes[0].column, 1);
    EXPECT_EQ(fake.console.writes[0].text, "Dialog System Error = 0007");
    EXPECT_EQ(fake.console.reads, 1);
    EXPECT_EQ(record.returnCode, 10);
    EXPECT_EQ(fake.programs.calls(), std::vector<std::string>{"dsgrun"});  // no request acted on
}

// The terminal is checked straight after the dialog call, before the error code and the flags, so
// a failed dialog and a raised request end alike.
TEST_F(DialogLoopTest, ADialogWhoseTerminalWentAwayEndsTheDayWithoutItsErrorOrAnotherRequest) {
    struct Case {
        std::string title;
        bool failed;  ///< the dialog failed (its input ended), else it raised a request
        std::string after;
    };
    for (const Case& c : {Case{"failed", true, "dsgrun"}, Case{"a request", false, "dsgrun"}}) {
        SCOPED_TRACE(c.title);
        // The index into returns has to start over, or the second case would skip its script and
        // get the default exit request.
        calls = 0;
        fake.programs.clearEvents();
        fake.console.writes.clear();
        fake.programs.endings.clear();
        record.terminalGone = false;
        fake.console.terminalGone = false;
        returns = {[this, c](ControlBlock& control, DataBlock& data) {
            fake.console.terminalGone = true;
            if (c.failed) control.dialogErrorCode.setValue(3);
            data.documentRequest.set(true);
        }};
        runDialogLoop(shell);
        EXPECT_EQ(record.returnCode, 129);
        EXPECT_TRUE(fake.console.writes.empty());  // no "Dialog System Error" for nobody, no key waited for
        EXPECT_EQ(fake.console.reads, 0);
        EXPECT_EQ(fake.programs.calls(), std::vector<std::string>{"dsgrun"});  // docoutpt never starts
        ASSERT_EQ(fake.programs.endings.size(), 1u);
        EXPECT_EQ(fake.programs.endings[0].find("the terminal is gone after " + c.after + ": "), 0u);
    }
}

// The dialog returns normally and the terminal goes while docoutpt runs, so it is the check after
// the request that stops the loop.
TEST_F(DialogLoopTest, ATerminalGoneDuringARequestsProgramEndsTheDayBeforeTheNextDialogCall) {
    fake.programs.define("docoutpt", [this](BlockList) {
        fake.console.terminalGone = true;
        return 0;
    });
    returns = {[](ControlBlock&, DataBlock& data) { data.documentRequest.set(true); }};
    runDialogLoop(shell);
    EXPECT_EQ(record.returnCode, 129);
    EXPECT_EQ(fake.programs.calls(), (std::vector<std::string>{"dsgrun", "docoutpt"}));
    ASSERT_EQ(fake.programs.endings.size(), 1u);
    EXPECT_EQ(fake.programs.endings[0].find("the terminal is gone after the request: "), 0u);
}

TEST_F(DialogLoopTest, MissingDialogRunTimeEndsWithAClearMessage) {
    fake.programs.remove("dsgrun");
    runDialogLoop(shell);
    EXPECT_EQ(record.returnCode, kDialogMissingExitCode);
    EXPECT_FALSE(fake.console.diagnostics.empty());
}

// A path starting with two backslashes is taken without the drive; the others get drive, colon and
// backslash, even when the drive is blank. Two blanks in a row end the path, while a single blank
// is kept.
TEST_F(DialogLoopTest, DataPathFill) {
    struct Case {
        std::string drive, path, expected;
    } cases[] = {
        {"E", "\\\\SRV\\SHARE\\PAY", "\\\\SRV\\SHARE\\PAY"},
        {"E", "PAY", "E:\\PAY"},
        {"", "PAY", ":\\PAY"},
        {"E", "MY  DATA", "E:\\MY"},
        {"E", "MY DATA", "E:\\MY DATA"},
        {"E", std::string(80, 'P'), "E:\\" + std::string(80, 'P')},
    };
    for (const Case& c : cases) {
        record.data.dataPath.set(std::string(120, 'X'));
        setProgramFolder(c.drive, c.path);
        dataPathFill(shell);
        EXPECT_EQ(record.data.dataPath.view(), support::padded(c.expected, 120));
    }
}

// When pdfcheck runs, its value 5 stays as the return code; when it is missing, the message is
// shown. It is unloaded both times, found or not.
TEST_F(DialogLoopTest, PdfToolCheckBothWays) {
    fake.programs.defineReturning("pdfcheck", 5);
    pdfToolCheck(shell);
    EXPECT_EQ(record.returnCode, 5);
    EXPECT_TRUE(shownMessages().empty());
    fake.programs.remove("pdfcheck");
    pdfToolCheck(shell);
    ASSERT_EQ(shownMessages().size(), 1u);
    EXPECT_EQ(shownMessages()[0], "Error - PDFtk free download  site is not available.");
    EXPECT_EQ(support::image(record.messagePanel).substr(0, 4), "0000");
    EXPECT_EQ(fake.programs.unloads(), (std::vector<std::string>{"pdfcheck", "msgpanel", "pdfcheck"}));
}

// A scan that finds BOOKS leaves the first error digit 0 and the menu starts; an empty one makes
// it the 6 of 600 and the menu is held back.
TEST_F(DialogLoopTest, TransferLaunchOnlyAfterAScanThatReportedNothing) {
    setProgramFolder("D", "ACCOUNTS");
    fake.files.searches["D:\\ACCOUNTS\\*."] = {0, {{0, 0x10, "BOOKS"}}};
    fake.programs.defineReturning("XFER-MENU", 0);
    record.errorReport.code.bytes[0] = '0';  // as after every dialog return
    transferStep(shell);
    EXPECT_EQ(fake.programs.calls(), std::vector<std::string>{"XFER-MENU"});

    fake.programs.clearEvents();
    fake.files.searches["D:\\ACCOUNTS\\*."] = {0, {}};  // no folder: 600
    record.errorReport.code.bytes[0] = '0';
    transferStep(shell);
    EXPECT_EQ(reportedErrors().back(), "600");
    EXPECT_EQ(fake.programs.calls(), std::vector<std::string>{"errnote"});
}

}  // namespace
}  // namespace kv
