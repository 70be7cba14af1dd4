/*
 * Drives the main dialog through its block interface, with a scripted front end in place of a
 * screen. The fixture holds the control and data blocks across calls, as the dialog expects of its
 * caller, and each test calls repeatedly, reading the raised flag, the error code or the front
 * end's log. A new dialog raises two requests by itself, so the clerk's scripted answer is first
 * used on the third call.
 */
#include "dialog/logic/main_dialog.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>

#include "support/temporary_folder.hpp"
#include "record/control_block.hpp"
#include "support/fake_builtin_context.hpp"

namespace kv::dialog {
namespace {

/// A front end that answers from a list and notes what it was asked to do.
class ScriptedFrontEnd : public FrontEnd {
public:
    bool opens = true;
    std::deque<std::optional<Request>> answers;
    std::vector<std::string> log;

    bool open() override {
        log.push_back("open");
        return opens;
    }
    void load(const DataBlock& block) override { log.push_back("load " + std::string(block.dataPath.trimmed())); }
    void show(std::string status) override { log.push_back("show '" + status + "'"); }
    std::optional<Request> serve() override {
        log.push_back("serve");
        // front() needs an element, so a test queues one answer for each turn that gets as far as
        // serve; an empty optional in the queue stands for lost input.
        const std::optional<Request> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // A fixed name that no test types, so finding it in the data block proves that store ran.
    void store(DataBlock& block) const override { block.folderName.set("TYPED"); }
    void leave(bool last) override { log.push_back(last ? "leave last" : "leave"); }
    void showNotice(std::string_view title, std::string_view text) override {
        log.push_back("notice " + std::string(title) + ": " + std::string(text));
    }
    void note(std::string_view, std::string_view) override {}
    bool ask(std::string_view, std::string_view) override { return true; }
    void help(std::string_view) override {}
};

class DialogMainDialog : public ::testing::Test {
protected:
    // Also called by hand in the middle of a test; it resets the two blocks but keeps the dialog
    // and the world.
    void SetUp() override {
        fillBlock(control, ' ');
        control.controlCode.set(kStartDialogCode);
        data.clear();
        data.dataPath.set("D:\\PAYROLL");
    }
    int call() {
        void* blocks[] = {&control, &data};
        return dialog->call(blocks);
    }
    Request raised() {
        // Gives the first raised flag in the order of allRequests; the Exit at the end only
        // completes the function after the failure is recorded.
        for (Request r : allRequests())
            if (requestFlag(data, r).raised()) return r;
        ADD_FAILURE() << "no request raised";
        return Request::Exit;
    }
    ScriptedFrontEnd& start() {
        auto owned = std::make_unique<ScriptedFrontEnd>();
        // The dialog takes ownership, so this reference is good only until the next start()
        // replaces the dialog.
        ScriptedFrontEnd& front = *owned;
        dialog = makeMainDialog(world.context, std::move(owned));
        return front;
    }

    support::FakeBuiltinContext world;
    ControlBlock control;
    DataBlock data;
    std::unique_ptr<Program> dialog;
};

TEST_F(DialogMainDialog, ANewDialogFetchesWhatBelongsOnTheScreenThenServesTheClerk) {
    ScriptedFrontEnd& front = start();
    front.answers = {Request::PickRun};
    EXPECT_EQ(call(), 0);
    EXPECT_EQ(raised(), Request::DataPath);
    EXPECT_EQ(control.controlCode.view(), kContinueDialogCode);
    EXPECT_EQ(call(), 0);
    EXPECT_EQ(raised(), Request::FolderList);
    EXPECT_EQ(call(), 0);
    EXPECT_EQ(raised(), Request::PickRun);
    EXPECT_EQ(data.folderName.trimmed(), "TYPED");  // what the clerk typed is stored
    // The two load and leave pairs are the automatic turns, which never show or serve. "open"
    // appears once because the first call changed the control code to continue.
    const std::vector<std::string> expected = {"open", "load D:\\PAYROLL", "leave", "load D:\\PAYROLL", "leave",
                                               "load D:\\PAYROLL", "show ''", "serve", "leave"};
    EXPECT_EQ(front.log, expected);
}

TEST_F(DialogMainDialog, FailuresAreDialogErrorCodes) {
    start().opens = false;
    EXPECT_EQ(call(), kDialogOpenError);
    EXPECT_EQ(control.dialogErrorCode.value(), static_cast<std::uint64_t>(kDialogOpenError));

    // Fresh blocks clear the error code of the first half, so the second code cannot be a
    // leftover.
    SetUp();
    ScriptedFrontEnd& front = start();
    front.answers = {std::nullopt};
    call();
    call();  // the automatic requests
    EXPECT_EQ(call(), kDialogLostError);
    EXPECT_EQ(control.dialogErrorCode.value(), static_cast<std::uint64_t>(kDialogLostError));
}

TEST_F(DialogMainDialog, ExitLeavesForGoodAndNoticesReachTheFrontEnd) {
    ScriptedFrontEnd& front = start();
    front.answers = {Request::Exit};
    call();
    call();
    // Posted between two calls, when only the callback set at opening can carry it to the front
    // end.
    world.notices.post(Notice{Notice::Kind::Error, "603", "the program folder cannot be read"});
    EXPECT_EQ(front.log.back(), "notice Error 603: the program folder cannot be read");
    call();
    EXPECT_EQ(raised(), Request::Exit);
    // Leaving is final only for Exit; the two automatic turns before it logged a plain "leave".
    EXPECT_EQ(front.log.back(), "leave last");
}

TEST_F(DialogMainDialog, TheTranscriptTellsWhatWasShownAndRaised) {
    support::TemporaryFolder folder;
    // Must be set before start(), because the dialog's constructor passes this setting to its
    // transcript.
    world.settings.dialogTranscript = folder.path() / "transcript.txt";
    ScriptedFrontEnd& front = start();
    front.answers = {Request::FolderList};
    call();
    call();
    call();
    std::ifstream file(folder.path() / "transcript.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Turn 1 is the third call: automatic turns return before anything is written to the
    // transcript.
    EXPECT_NE(text.str().find("turn 1: shown\n  data path: D:\\PAYROLL\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("  raise Refresh\n"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace kv::dialog
