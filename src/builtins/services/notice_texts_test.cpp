/*
 * Tests the way from a block's raw bytes to the line the user reads. The first tests build blocks
 * by hand and check the notices and their one-line form. The later ones use a fixture whose board
 * sends its fallback to notices: they call the errnote and msgpanel programs, then try the board
 * with a display of its own and with notices held back.
 */
#include "builtins/services/notice_texts.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "builtins/services/error_report.hpp"
#include "builtins/services/message_panel.hpp"
#include "record/suite_names.hpp"
#include "support/block_bytes.hpp"
#include "support/settings_fixture.hpp"

namespace kv {
namespace {

/// An error report block as the shell fills it: "0 ", the code, the text.
ErrorReportBlock errorBlock(const char* code, const std::string& text = "") {
    ErrorReportBlock block;
    // Blanks come first, so that the bytes not filled below, from 81 on in each case, read as
    // blank and not as leftover memory.
    fillBlock(block, ' ');
    std::memcpy(&block, "0 ", 2);
    std::memcpy(reinterpret_cast<char*>(&block) + 2, code, 3);
    // The text starts at byte 5 and 5 + 76 = 81, so a longer text is cut before byte 81.
    std::memcpy(reinterpret_cast<char*>(&block) + 5, text.data(), std::min<std::size_t>(text.size(), 76));
    return block;
}

/// A message panel block: "0000", the 80-character text, "00".
MessagePanelBlock messageBlock(const std::string& text) {
    MessagePanelBlock block;
    // With a text of up to 80 characters this is 4 + 80 + 2 = 86 bytes; the copy takes sizeof
    // block of them, so the block may be no larger.
    const std::string bytes = "0000" + support::padded(text, 80) + "00";
    std::memcpy(&block, bytes.data(), sizeof block);
    return block;
}

TEST(NoticeTextsTest, EveryCodeTheShellReportsHasATextOfItsOwn) {
    // Code 123 has no entry, so this pins the generic text that the loop below must not meet.
    const std::string unknown = noticeLine(errorNotice(errorBlock("123", "stale text")));
    EXPECT_EQ(unknown, "error 123: an unexpected error occurred");
    std::set<std::string> texts;
    for (const std::string_view code : suite::kErrorCodes) {
        if (code == suite::kProgramNotFound) continue;  // carries the block's own text (below)
        const std::string prefix = "error " + std::string(code) + ": ";
        // A view need not end in a null, so a string is made of it; the temporary lasts until the
        // statement ends.
        const std::string line = noticeLine(errorNotice(errorBlock(std::string(code).c_str(), "stale text")));
        // Stops the test on a mismatch, as the substr below relies on the prefix being there.
        ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
        const std::string text = line.substr(prefix.size());
        EXPECT_NE(text, "an unexpected error occurred") << code;
        EXPECT_EQ(text.find("stale text"), std::string::npos)
            << code;  // the block's text counts only for 030
        texts.insert(text);
    }
    // The one subtracted is 030, which the loop skips.
    EXPECT_EQ(texts.size(), std::size(suite::kErrorCodes) - 1);  // no two codes share a text
}

TEST(NoticeTextsTest, ProgramNotFoundShowsTheBlocksText) {
    // The four blanks in front go, while the two inside the quotes stay, since only the ends are
    // trimmed.
    const Notice notice = errorNotice(errorBlock("030", "    \"PAYROLL  \" not found in program library"));
    EXPECT_EQ(notice.kind, Notice::Kind::Error);
    EXPECT_EQ(notice.code, "030");
    EXPECT_EQ(notice.text, "\"PAYROLL  \" not found in program library");
    EXPECT_EQ(noticeLine(notice), "error 030: \"PAYROLL  \" not found in program library");
}

TEST(NoticeTextsTest, WhatWentWrongFollowsTheCodesText) {
    const std::string detail = "Q:\\PAYROLL: Q:\\ cannot be reached";
    EXPECT_EQ(noticeLine(errorNotice(errorBlock("603", "stale text"), detail)),
              "error 603: the program folder cannot be read or the data folder cannot be created: " + detail);
}

TEST(NoticeTextsTest, AnErrorWithoutTextIsItsCodeAlone) {
    EXPECT_EQ(noticeLine({Notice::Kind::Error, "030", ""}), "error 030");
}

TEST(NoticeTextsTest, MessageIsItsTextWithoutTrailingBlanks) {
    const Notice notice = messageNotice(messageBlock("Error Occured on Rewrite."));
    EXPECT_EQ(notice.kind, Notice::Kind::Message);
    EXPECT_EQ(notice.code, "");
    EXPECT_EQ(notice.text, "Error Occured on Rewrite.");
    EXPECT_EQ(noticeLine(notice), "Error Occured on Rewrite.");
    // A text that fills all 80 bytes has no blank to trim and must come back whole.
    EXPECT_EQ(messageNotice(messageBlock(std::string(80, 'x'))).text, std::string(80, 'x'));
}

TEST(NoticeTextsTest, ControlCharactersNeverReachTheTerminal) {
    EXPECT_EQ(messageNotice(messageBlock("D:\\\x1b[2J does not exist.")).text, "D:\\?[2J does not exist.");
    // The literal is split because \x takes all the hex digits that follow, so the 1 would become
    // part of the escape.
    EXPECT_EQ(errorNotice(errorBlock("0\x07"
                                     "1"))
                  .code,
              "0?1");
}

class NoticeTextsModulesTest : public support::SettingsFixture {};

TEST_F(NoticeTextsModulesTest, ErrorReportPostsTheErrorAndChangesNothing) {
    ErrorReportBlock block = errorBlock("603");
    const std::string before = support::image(block);
    void* blocks[] = {&block};
    EXPECT_EQ(makeErrorReport(context)->call(blocks), 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(noticeLine(notices[0]),
              "error 603: the program folder cannot be read or the data folder cannot be created");
    EXPECT_EQ(support::image(block), before);
}

TEST_F(NoticeTextsModulesTest, ErrorReportTakesTheDetailFromTheHostNotFromTheBlock) {
    struct Case {
        const char* what;
        std::string bytes81;  ///< what a site's program left at offset 81
        std::string detail;   ///< the shell's failure detail
        std::string line;
    };
    const std::string text = "error 852: the menu program cannot be started";
    // The third case has words at byte 81 while the host's detail is empty, and the line must show
    // none of them.
    const Case cases[] = {
        {"no detail, blank bytes", "", "", text},
        {"detail given", "", "XFER-MENU not found; looked in /p",
         text + ": XFER-MENU not found; looked in /p"},
        {"bytes 81 on are not the shell's", "stale words", "", text},
    };
    for (const Case& c : cases) {
        ErrorReportBlock block = errorBlock("852");
        std::memcpy(reinterpret_cast<char*>(&block) + 81, c.bytes81.data(), c.bytes81.size());
        // Set in each pass, so that the empty detail of the third case replaces that of the
        // second.
        host.failureDetail.set(c.detail);
        void* blocks[] = {&block};
        makeErrorReport(context)->call(blocks);
        ASSERT_FALSE(notices.empty()) << c.what;
        // Notices pile up over the cases, so the last one belongs to this call.
        EXPECT_EQ(noticeLine(notices.back()), c.line) << c.what;
    }
}

TEST_F(NoticeTextsModulesTest, MessagePanelPostsTheMessageAndChangesNothing) {
    MessagePanelBlock block = messageBlock("D:\\NO does not exist.");
    const std::string before = support::image(block);
    void* blocks[] = {&block};
    EXPECT_EQ(makeMessagePanel(context)->call(blocks), 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Notice::Kind::Message);
    EXPECT_EQ(notices[0].text, "D:\\NO does not exist.");
    EXPECT_EQ(support::image(block), before);
}

TEST_F(NoticeTextsModulesTest, AnActiveDisplayTakesTheNoticeInsteadOfTheFallback) {
    std::vector<std::string> shown;
    board.setDisplay([&shown](const Notice& notice) { shown.push_back(notice.text); });
    MessagePanelBlock block = messageBlock("hello");
    void* blocks[] = {&block};
    makeMessagePanel(context)->call(blocks);
    EXPECT_EQ(shown, std::vector<std::string>{"hello"});
    // The display took the notice, so the fixture's fallback was not called.
    EXPECT_TRUE(notices.empty());
}

TEST_F(NoticeTextsModulesTest, HeldNoticesWaitForTheDialogOrGoToTheFallbackWithoutOne) {
    const auto post = [this](const std::string& text) { board.post({Notice::Kind::Message, "", text}); };
    board.holdForDialog();
    post("before the dialog");
    EXPECT_TRUE(notices.empty());  // not behind the dialog
    // Taking the notices empties the waiting list but leaves the hold on, so the next post waits
    // too.
    const std::vector<Notice> waiting = board.takeWaiting();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].text, "before the dialog");

    post("again before it");
    // This ends the hold as well: the waiting notice goes to the fallback now, and "later" goes
    // there at once.
    board.withoutDialog();  // none came: the waiting notice is not lost
    post("later");
    // Two and not three, as the first notice was already taken out of the waiting list.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].text, "again before it");
    EXPECT_EQ(notices[1].text, "later");
}

}  // namespace
}  // namespace kv
