#include "modules/notice_texts.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "modules/error_report.hpp"
#include "modules/message_panel.hpp"
#include "support/block_bytes.hpp"
#include "support/settings_fixture.hpp"

namespace kv {
namespace {

/// An error report block as the shell fills it: "0 ", the code, the text.
ErrorReportBlock errorBlock(const char* code, const std::string& text = "") {
    ErrorReportBlock block;
    fillBlock(block, ' ');
    std::memcpy(&block, "0 ", 2);
    std::memcpy(reinterpret_cast<char*>(&block) + 2, code, 3);
    std::memcpy(reinterpret_cast<char*>(&block) + 5, text.data(), std::min<std::size_t>(text.size(), 76));
    return block;
}

/// A message panel block: "0000", the 80-character text, "00".
MessagePanelBlock messageBlock(const std::string& text) {
    MessagePanelBlock block;
    const std::string bytes = "0000" + support::padded(text, 80) + "00";
    std::memcpy(&block, bytes.data(), sizeof block);
    return block;
}

TEST(NoticeTextsTest, EachCodeHasItsLine) {
    struct Case {
        const char* code;
        const char* line;
    };
    const Case cases[] = {
        {"600", "error 600: no data folder found in the program folder"},
        {"601", "error 601: the current folder cannot be read"},
        {"602", "error 602: the program folder cannot be searched"},
        {"603", "error 603: the program folder cannot be read or the data folder cannot be created"},
        {"704", "error 704: the data folder is in use and was not removed"},
        {"852", "error 852: the menu program cannot be started"},
        {"123", "error 123: an unexpected error occurred"},
    };
    for (const Case& c : cases) {
        // The block's text counts only for 030.
        EXPECT_EQ(noticeLine(errorNotice(errorBlock(c.code, "stale text"))), c.line);
    }
}

TEST(NoticeTextsTest, ProgramNotFoundShowsTheBlocksText) {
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
    EXPECT_EQ(noticeLine({Notice::Kind::Error, "030", ""}), "error 030");
}

TEST(NoticeTextsTest, MessageIsItsTextWithoutTrailingBlanks) {
    const Notice notice = messageNotice(messageBlock("Error Occured on Rewrite."));
    EXPECT_EQ(notice.kind, Notice::Kind::Message);
    EXPECT_EQ(notice.code, "");
    EXPECT_EQ(notice.text, "Error Occured on Rewrite.");
    EXPECT_EQ(noticeLine(notice), "Error Occured on Rewrite.");
    EXPECT_EQ(messageNotice(messageBlock(std::string(80, 'x'))).text, std::string(80, 'x'));
}

TEST(NoticeTextsTest, ControlCharactersNeverReachTheTerminal) {
    EXPECT_EQ(messageNotice(messageBlock("D:\\\x1b[2J does not exist.")).text,
              "D:\\?[2J does not exist.");
    EXPECT_EQ(errorNotice(errorBlock("0\x07" "1")).code, "0?1");
}

class NoticeModulesTest : public support::SettingsFixture {};

TEST_F(NoticeModulesTest, ErrorReportPostsTheErrorAndChangesNothing) {
    ErrorReportBlock block = errorBlock("603");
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
    board.setDisplay([&shown](const Notice& notice) { shown.push_back(notice.text); });
    MessagePanelBlock block = messageBlock("hello");
    void* blocks[] = {&block};
    makeMessagePanel(context)->call(blocks);
    EXPECT_EQ(shown, std::vector<std::string>{"hello"});
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace kv
