/*
 * Checks the notices in two steps. The first tests fill blocks byte by byte, turn them into
 * notices and compare the fields or the finished line, without any program or board. The later
 * ones call the two programs through the fixture's context and look at what arrives on its board,
 * and that the block comes back unchanged. The helpers write at fixed offsets, so they must follow
 * the layout of the block types.
 */
#include "modules/notice_texts.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "modules/error_report.hpp"
#include "modules/message_panel.hpp"
#include "record/suite_names.hpp"
#include "support/block_bytes.hpp"
#include "support/settings_fixture.hpp"

namespace kv {
namespace {

/// An error report block as the shell fills it: "0 ", the code, the text.
ErrorReportBlock errorBlock(const char* code, const std::string& text = "") {
    ErrorReportBlock block;
    // Blanks everywhere first, so that the parts not filled below, the trailer among them, count
    // as empty.
    fillBlock(block, ' ');
    std::memcpy(&block, "0 ", 2);
    std::memcpy(reinterpret_cast<char*>(&block) + 2, code, 3);
    // The text takes bytes 5 to 80: 5 + 76 = 81 is where the trailer starts, and a longer text
    // would spill into it and show up as detail.
    std::memcpy(reinterpret_cast<char*>(&block) + 5, text.data(), std::min<std::size_t>(text.size(), 76));
    return block;
}

/// A message panel block: "0000", the 80-character text, "00".
MessagePanelBlock messageBlock(const std::string& text) {
    MessagePanelBlock block;
    // The string holds 4 + 80 + 2 = 86 bytes; the block may be no larger, or memcpy would read
    // past its end.
    const std::string bytes = "0000" + support::padded(text, 80) + "00";
    std::memcpy(&block, bytes.data(), sizeof block);
    return block;
}

TEST(NoticeTextsTest, EveryCodeTheShellReportsHasATextOfItsOwn) {
    // A code without an entry gets the generic text, and the block's own text is dropped.
    const std::string unknown = noticeLine(errorNotice(errorBlock("123", "stale text")));
    EXPECT_EQ(unknown, "error 123: an unexpected error occurred");
    std::set<std::string> texts;
    for (const std::string_view code : suite::kErrorCodes) {
        if (code == suite::kProgramNotFound) continue;  // carries the block's own text (below)
        const std::string prefix = "error " + std::string(code) + ": ";
        const std::string line = noticeLine(errorNotice(errorBlock(std::string(code).c_str(), "stale text")));
        // An ASSERT, because the substr below relies on the prefix: it would throw for a line
        // shorter than that.
        ASSERT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
        const std::string text = line.substr(prefix.size());
        EXPECT_NE(text, "an unexpected error occurred") << code;
        EXPECT_EQ(text.find("stale text"), std::string::npos) << code;  // the block's text counts only for 030
        texts.insert(text);
    }
    // The set drops duplicates, so two codes with one text would leave it short; the one taken off
    // is 030, skipped above.
    EXPECT_EQ(texts.size(), std::size(suite::kErrorCodes) - 1);  // no two codes share a text
}

TEST(NoticeTextsTest, ProgramNotFoundShowsTheBlocksText) {
    // The four leading blanks go, while the two inside the quotes stay: only the ends are trimmed.
    const Notice notice =
        errorNotice(errorBlock("030", "    \"PAYROLL  \" not found in program library"));
    EXPECT_EQ(notice.kind, Notice::Kind::Error);
    EXPECT_EQ(notice.code, "030");
    EXPECT_EQ(notice.text, "\"PAYROLL  \" not found in program library");
    EXPECT_EQ(noticeLine(notice), "error 030: \"PAYROLL  \" not found in program library");
}

TEST(NoticeTextsTest, WhatWentWrongFollowsTheCodesText) {
    ErrorReportBlock block = errorBlock("603", "stale text");
    const std::string detail = "Q:\\PAYROLL: Q:\\ cannot be reached";
    std::memcpy(reinterpret_cast<char*>(&block) + 81, detail.data(), detail.size());  // the trailer, at 81
    EXPECT_EQ(noticeLine(errorNotice(block)),
              "error 603: the program folder cannot be read or the data folder cannot be created: " + detail);
}

TEST(NoticeTextsTest, AnErrorWithoutTextIsItsCodeAlone) {
    // The notice is made by hand here; no colon may follow the code when there is nothing to show
    // after it.
    EXPECT_EQ(noticeLine({Notice::Kind::Error, "030", ""}), "error 030");
}

TEST(NoticeTextsTest, MessageIsItsTextWithoutTrailingBlanks) {
    const Notice notice = messageNotice(messageBlock("Error Occured on Rewrite."));
    EXPECT_EQ(notice.kind, Notice::Kind::Message);
    EXPECT_EQ(notice.code, "");
    EXPECT_EQ(notice.text, "Error Occured on Rewrite.");
    EXPECT_EQ(noticeLine(notice), "Error Occured on Rewrite.");
    // A text that fills all 80 characters has no blank to trim and must not lose its last
    // character.
    EXPECT_EQ(messageNotice(messageBlock(std::string(80, 'x'))).text, std::string(80, 'x'));
}

TEST(NoticeTextsTest, ControlCharactersNeverReachTheTerminal) {
    // Only the escape byte turns into '?'; the "[2J" after it is plain text and stays.
    EXPECT_EQ(messageNotice(messageBlock("D:\\\x1b[2J does not exist.")).text,
              "D:\\?[2J does not exist.");
    // The literal is in two pieces because "\x071" would be read as a single hex escape.
    EXPECT_EQ(errorNotice(errorBlock("0\x07" "1")).code, "0?1");
}

// The fixture's notices list holds what reaches the board's fallback display.
class NoticeModulesTest : public support::SettingsFixture {};

TEST_F(NoticeModulesTest, ErrorReportPostsTheErrorAndChangesNothing) {
    ErrorReportBlock block = errorBlock("603");
    // A copy of the bytes from before the call, since the program gets a pointer to the block
    // itself and could write to it.
    const std::string before = support::image(block);
    void* blocks[] = {&block};
    EXPECT_EQ(makeErrorReport(context)->call(blocks), 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(noticeLine(notices[0]),
              "error 603: the program folder cannot be read or the data folder cannot be created");
    EXPECT_EQ(support::image(block), before);
}

TEST_F(NoticeModulesTest, MessagePanelPostsTheMessageAndChangesNothing) {
    MessagePanelBlock block = messageBlock("D:\\NO does not exist.");
    const std::string before = support::image(block);
    void* blocks[] = {&block};
    EXPECT_EQ(makeMessagePanel(context)->call(blocks), 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Notice::Kind::Message);
    EXPECT_EQ(notices[0].text, "D:\\NO does not exist.");
    EXPECT_EQ(support::image(block), before);
}

TEST_F(NoticeModulesTest, AnActiveDisplayTakesTheNoticeInsteadOfTheFallback) {
    std::vector<std::string> shown;
    // The lambda refers to shown, so nothing may be posted on this board once that vector is gone.
    board.setDisplay([&shown](const Notice& notice) { shown.push_back(notice.text); });
    MessagePanelBlock block = messageBlock("hello");
    void* blocks[] = {&block};
    makeMessagePanel(context)->call(blocks);
    EXPECT_EQ(shown, std::vector<std::string>{"hello"});
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace kv
