#include "builtins/dialog/logic/main_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

#include "support/temporary_folder.hpp"
#include "host/system/platform.hpp"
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
    std::string loadedFolderName;
    std::vector<std::string> notes;
    std::string typed = "TYPED";  ///< what the clerk typed in the Folder name field

    void load(const DataBlock& block) override {
        log.push_back("load " + std::string(block.dataPath.trimmed()));
        loadedFolderName = block.folderName.trimmed();
    }
    void show(std::string status) override { log.push_back("show '" + status + "'"); }
    std::optional<Request> serve() override {
        log.push_back("serve");
        const std::optional<Request> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void store(DataBlock& block) const override { block.folderName.set(typed); }
    void leave(bool last) override { log.push_back(last ? "leave last" : "leave"); }
    void showNotice(std::string_view title, std::string_view text, bool error) override {
        log.push_back(std::string(error ? "error notice " : "notice ") + std::string(title) + ": " +
                      std::string(text));
    }
    void programsStart() override { log.push_back("programs start"); }
    void discardTypedInput() override { log.push_back("discard typed input"); }
    void selectFolder(std::string_view name) override { log.push_back("select " + std::string(name)); }
    void note(std::string_view title, std::string_view text) override {
        log.push_back("note " + std::string(title) + ": " + std::string(text));
        notes.emplace_back(text);
    }
    bool ask(std::string_view, std::string_view) override { return true; }
    void help(std::string_view) override {}
};

class MainDialogTest : public ::testing::Test {
protected:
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
        for (Request r : allRequests())
            if (requestFlag(data, r).raised()) return r;
        ADD_FAILURE() << "no request raised";
        return Request::Exit;
    }
    ScriptedFrontEnd& start() {
        dialog.reset();  // the one before, and its launch watch, gone first
        auto owned = std::make_unique<ScriptedFrontEnd>();
        ScriptedFrontEnd& front = *owned;
        dialog = makeMainDialog(world.context, std::move(owned));
        return front;
    }

    support::FakeBuiltinContext world;
    ControlBlock control;
    DataBlock data;
    std::unique_ptr<Program> dialog;
};

TEST_F(MainDialogTest, ANewDialogFetchesWhatBelongsOnTheScreenThenServesTheClerk) {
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
    const std::vector<std::string> expected = {"open",  "load D:\\PAYROLL", "leave",   "load D:\\PAYROLL",
                                               "leave", "load D:\\PAYROLL", "show ''", "serve",
                                               "leave"};
    EXPECT_EQ(front.log, expected);
}

TEST_F(MainDialogTest, FailuresAreDialogErrorCodes) {
    start().opens = false;
    EXPECT_EQ(call(), kDialogOpenError);
    EXPECT_EQ(control.dialogErrorCode.value(), static_cast<std::uint64_t>(kDialogOpenError));

    SetUp();
    ScriptedFrontEnd& front = start();
    front.answers = {std::nullopt};
    call();
    call();  // the automatic requests
    EXPECT_EQ(call(), kDialogLostError);
    EXPECT_EQ(control.dialogErrorCode.value(), static_cast<std::uint64_t>(kDialogLostError));
}

TEST_F(MainDialogTest, ExitLeavesForGoodAndNoticesReachTheFrontEnd) {
    ScriptedFrontEnd& front = start();
    front.answers = {Request::Exit};
    call();
    call();
    world.notices.post(Notice{Notice::Kind::Error, "603", "the program folder cannot be read"});
    EXPECT_EQ(front.log.back(), "error notice Error 603: the program folder cannot be read");
    call();
    EXPECT_EQ(raised(), Request::Exit);
    EXPECT_EQ(front.log.back(), "leave last");
}

TEST_F(MainDialogTest, TheTranscriptTellsWhatWasShownAndRaised) {
    support::TemporaryFolder folder;
    world.variables.dialogTranscript = folder.path() / "transcript.txt";
    ScriptedFrontEnd& front = start();
    front.answers = {Request::FolderList};
    call();
    call();
    call();
    std::ifstream file(folder.path() / "transcript.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("turn 1: shown\n  data path: D:\\PAYROLL\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("  raise Refresh\n"), std::string::npos) << text.str();
}

/// What the start-up said before the dialog was called, held for its first turn.
void startUpSaid(NoticeBoard& notices) {
    notices.holdForDialog();
    notices.post(
        {Notice::Kind::Note, "", "start libraries not found: module1.dll; looked in /opt/kv/programs"});
    notices.post(
        {Notice::Kind::Message, "", "Default-Path in D:\\KV2WIN.INI does not exist. Using default file"});
}

TEST_F(MainDialogTest, WhatTheStartUpSaidIsTakenAtOpenAndNotedAtTheFirstTurnOnce) {
    support::TemporaryFolder folder;
    world.variables.dialogTranscript = folder.path() / "transcript.txt";
    startUpSaid(world.notices);
    ScriptedFrontEnd& front = start();
    front.answers = {Request::FolderList, Request::Exit};
    call();  // opens, and takes what waited: none of it goes to standard error
    EXPECT_TRUE(world.notices.takeWaiting().empty());
    EXPECT_TRUE(front.notes.empty());  // the automatic requests come first: no turn yet
    call();
    call();  // the first turn: noted over the dialog, before the clerk is served
    call();  // the next turn notes nothing again
    const std::vector<std::string> expected = {
        "open",
        "load D:\\PAYROLL",
        "leave",
        "load D:\\PAYROLL",
        "leave",
        "load D:\\PAYROLL",
        "show ''",
        "note Note: start libraries not found: module1.dll; looked in /opt/kv/programs",
        "note Message: Default-Path in D:\\KV2WIN.INI does not exist. Using default file",
        "serve",
        "leave",
        "load D:\\PAYROLL",
        "show 'List refreshed'",
        "serve",
        "leave last"};
    EXPECT_EQ(front.log, expected);
    EXPECT_TRUE(world.shown.empty());
    std::ifstream file(folder.path() / "transcript.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(
        text.str().find("  note Note: start libraries not found: module1.dll; looked in /opt/kv/programs\n"),
        std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("  note Message: Default-Path in D:\\KV2WIN.INI does not exist."),
              std::string::npos);
}

TEST_F(MainDialogTest, ADialogThatCannotOpenSendsWhatWaitedAndWhatFollowsToStandardError) {
    startUpSaid(world.notices);
    start().opens = false;
    EXPECT_EQ(call(), kDialogOpenError);
    ASSERT_EQ(world.shown.size(), 2u);  // the fallback: standard error in the real process
    EXPECT_EQ(world.shown[1].text, "Default-Path in D:\\KV2WIN.INI does not exist. Using default file");
    world.notices.post({Notice::Kind::Error, "603", "the program folder cannot be read"});
    EXPECT_EQ(world.shown.size(), 3u);  // no longer held for a dialog that never came
}

/// The shell's scan: the folder list holds exactly these names.
void listFolders(DataBlock& data, std::initializer_list<const char*> names) {
    data.folderList[0].blank();
    data.folderList[1].blank();
    std::size_t n = 0;
    for (const char* name : names) data.folderList[n++].set(name);
    data.folderCount.setValue(n);
    data.listIndex.zero();
}

// Another clerk may remove a folder after the list was made: Open and Remove
// go out as a refresh first, and only a folder still listed is acted on.
TEST_F(MainDialogTest, OpenAndRemoveWaitForAFreshListAndAFolderGoneIsSaid) {
    listFolders(data, {"NORTHWIND", "BOOKS2024"});
    data.listIndex.setValue(2);
    ScriptedFrontEnd& front = start();
    front.answers = {Request::OpenFolder, Request::OpenFolder, Request::PickRun};
    call();
    call();  // the automatic requests
    data.listIndex.setValue(2);
    call();
    EXPECT_EQ(raised(), Request::FolderList);  // the list first
    listFolders(data, {"BOOKS2024"});          // the scan: the folder moved up
    call();
    EXPECT_EQ(raised(), Request::OpenFolder);
    EXPECT_EQ(data.listIndex.view(), "0001");
    EXPECT_TRUE(front.notes.empty());

    call();
    EXPECT_EQ(raised(), Request::FolderList);
    listFolders(data, {"CASH"});  // removed meanwhile
    call();
    EXPECT_EQ(raised(), Request::PickRun);  // the clerk was served again
    ASSERT_EQ(front.notes.size(), 1u);
    EXPECT_NE(front.notes[0].find("The data folder BOOKS2024 is no longer there"), std::string::npos);
}

TEST_F(MainDialogTest, AfterRemoveTheFolderNameNoLongerHoldsTheRemovedName) {
    listFolders(data, {"TYPED", "BOOKS2024"});
    ScriptedFrontEnd& front = start();
    front.answers = {Request::RemoveFolder, Request::PickRun};
    call();
    call();
    call();
    EXPECT_EQ(raised(), Request::FolderList);  // the recheck
    call();
    EXPECT_EQ(raised(), Request::RemoveFolder);
    EXPECT_EQ(data.folderName.trimmed(), "TYPED");  // for the shell's removal
    call();
    EXPECT_EQ(raised(), Request::FolderList);  // the list after Remove
    listFolders(data, {"BOOKS2024"});
    call();
    EXPECT_EQ(front.loadedFolderName, "");
}

TEST_F(MainDialogTest, ARemovalRefusedKeepsTheFolderName) {
    listFolders(data, {"TYPED", "BOOKS2024"});
    ScriptedFrontEnd& front = start();
    front.answers = {Request::RemoveFolder, Request::PickRun};
    for (int i = 0; i < 4; ++i) call();  // the start, the recheck, the removal
    EXPECT_EQ(raised(), Request::RemoveFolder);
    call();
    EXPECT_EQ(raised(), Request::FolderList);
    listFolders(data, {"TYPED", "BOOKS2024"});  // usecheck refused: still there
    call();
    EXPECT_EQ(front.loadedFolderName, "TYPED");
}

// Remove of a name typed: the list made afresh decides whether the folder is
// still there, its letters compared ignoring case as the system compares file
// names (ü as the system spells it: UTF-8 on Linux, the ANSI code page on Windows).
TEST_F(MainDialogTest, RemoveActsOnlyOnAFolderStillListed) {
    const std::string typed = platform::kWindowsPathsAreNative ? "M\xFCller" : "M\xC3\xBCller";
    const std::string listed = platform::kWindowsPathsAreNative ? "M\xDCLLER" : "M\xC3\x9CLLER";
    const struct {
        std::vector<std::string> afterRecheck;
        Request raisedNext;
    } rows[] = {
        {{"CASH"}, Request::PickRun},               // removed meanwhile: said, the clerk served again
        {{"CASH", listed}, Request::RemoveFolder},  // still there, in upper case
    };
    for (const auto& row : rows) {
        SetUp();
        listFolders(data, {"CASH", listed.c_str()});
        ScriptedFrontEnd& front = start();
        front.typed = typed;
        front.answers = {Request::RemoveFolder, Request::PickRun};
        for (int i = 0; i < 3; ++i) call();  // the start, then Remove goes out as a refresh
        EXPECT_EQ(raised(), Request::FolderList);
        listFolders(data, {});
        for (std::size_t n = 0; n < row.afterRecheck.size(); ++n) data.folderList[n].set(row.afterRecheck[n]);
        data.folderCount.setValue(row.afterRecheck.size());
        call();
        EXPECT_EQ(raised(), row.raisedNext);
        if (row.raisedNext == Request::PickRun) {
            ASSERT_EQ(front.notes.size(), 1u);
            EXPECT_NE(front.notes[0].find("The data folder " + typed + " is no longer there"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(front.notes.empty());
        }
    }
}

/// What the front end was told from the last "leave" on.
std::vector<std::string> sinceLeave(const std::vector<std::string>& log) {
    const auto last = std::find(log.rbegin(), log.rend(), "leave");
    return {last.base() - 1, log.end()};
}

// The console and the running note show only for a program really started:
// not for a request the shell refused, not for kvshell's own steps; once per
// hand-over. What was typed while programs ran is thrown away before the
// dialog shows again, and only then.
TEST_F(MainDialogTest, OnlyAProgramReallyStartedIsShownAndItsTypedAheadKeysAreDiscarded) {
    const struct {
        std::vector<std::string> launched;  ///< programs the shell starts between the two turns
        std::vector<std::string> told;      ///< what the front end hears, from the hand-over on
    } rows[] = {
        {{},
         {"leave", "load D:\\PAYROLL",
          "show ''"}},  // refused (a folder name too long), or the shell's own step
        {{"signon", "usebegin", "payroll"},
         {"leave", "programs start", "load D:\\PAYROLL", "discard typed input", "show ''"}},
    };
    for (const auto& row : rows) {
        SetUp();
        listFolders(data, {"TYPED"});
        ScriptedFrontEnd& front = start();
        front.answers = {Request::OpenFolder, Request::Exit};
        for (const std::string& name : row.launched) world.fake.programs.defineReturning(name, 0);
        for (int i = 0; i < 4; ++i) call();  // the start, the clerk's Open, its fresh list
        EXPECT_EQ(raised(), Request::OpenFolder);
        for (const std::string& name : row.launched) world.fake.programs.call(name, {});
        call();
        std::vector<std::string> told = sinceLeave(front.log);
        told.resize(std::min(told.size(), row.told.size()));
        EXPECT_EQ(told, row.told);
    }
}

TEST_F(MainDialogTest, ANewFolderMadeIsSelectedAndANewThatFailedSelectsNothing) {
    const struct {
        std::vector<const char*> afterNew;
        bool selected;
    } rows[] = {
        {{"BOOKS2024", "TYPED", "ZETA"}, true},
        {{"BOOKS2024", "ZETA"}, false},
    };
    for (const auto& row : rows) {
        SetUp();
        listFolders(data, {"BOOKS2024", "ZETA"});
        ScriptedFrontEnd& front = start();
        front.answers = {Request::NewFolder, Request::Exit};
        for (int i = 0; i < 3; ++i) call();
        EXPECT_EQ(raised(), Request::NewFolder);
        call();
        EXPECT_EQ(raised(), Request::FolderList);  // the list after New
        listFolders(data, {});
        std::size_t n = 0;
        for (const char* name : row.afterNew) data.folderList[n++].set(name);
        data.folderCount.setValue(n);
        call();
        const bool selected =
            std::find(front.log.begin(), front.log.end(), "select TYPED") != front.log.end();
        EXPECT_EQ(selected, row.selected);
        if (selected) {
            EXPECT_EQ(*(std::find(front.log.begin(), front.log.end(), "select TYPED") + 1),
                      "show 'Folder TYPED created'");
        }
    }
}

TEST_F(MainDialogTest, AMessageThatTellsOfAnErrorLooksLikeOne) {
    ScriptedFrontEnd& front = start();
    front.answers = {Request::Exit};
    call();
    call();
    world.notices.post(
        Notice{Notice::Kind::Message, "", "Error - PDFtk free download  site is not available."});
    EXPECT_EQ(front.log.back(), "error notice Message: Error - PDFtk free download  site is not available.");
    world.notices.post(Notice{Notice::Kind::Message, "", "D:\\NOPE does not exist."});
    EXPECT_EQ(front.log.back(), "notice Message: D:\\NOPE does not exist.");
}

}  // namespace
}  // namespace kv::dialog
