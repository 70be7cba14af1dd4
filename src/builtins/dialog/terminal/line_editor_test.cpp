#include "builtins/dialog/terminal/line_editor.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kv::dialog {
namespace {

using K = Input::Kind;

void type(LineEditor& e, std::u32string_view text) {
    for (char32_t c : text) e.handle(Input::character(c));
}

TEST(LineEditor, LoadDropsTrailingBlanksAndPutsTheCursorAtTheEnd) {
    LineEditor e(120, LineEditor::Accepts::Text);
    e.load("D:\\ACCOUNTS   ");
    EXPECT_EQ(e.bytes(), "D:\\ACCOUNTS");
    EXPECT_EQ(e.cursor(), 11u);
    EXPECT_FALSE(e.changed());
}

TEST(LineEditor, EditingKeys) {
    LineEditor e(20, LineEditor::Accepts::Text);
    e.load("ACOUNTS");
    e.handle(Input::key(K::Home));
    e.handle(Input::key(K::Right));
    type(e, U"C");
    EXPECT_EQ(e.bytes(), "ACCOUNTS");
    e.handle(Input::key(K::End));
    e.handle(Input::key(K::Backspace));
    e.handle(Input::key(K::Home));
    e.handle(Input::key(K::Delete));
    EXPECT_EQ(e.bytes(), "CCOUNT");
    EXPECT_TRUE(e.changed());
    EXPECT_FALSE(e.handle(Input::key(K::Tab)));
}

TEST(LineEditor, NeverGrowsBeyondTheFieldWidthInBytes) {
    LineEditor e(4, LineEditor::Accepts::Text);
    type(e, U"ABCDE");
    EXPECT_EQ(e.bytes(), "ABCD");
    LineEditor u(3, LineEditor::Accepts::Text);
    type(u, U"AÄB");  // Ä takes two bytes
    EXPECT_EQ(u.bytes(), "A\xC3\x84");
}

TEST(LineEditor, DigitFieldsTakeOnlyDigitsAndAreRetypedAfterFocus) {
    LineEditor e(4, LineEditor::Accepts::Digits);
    e.load("0000");
    e.armReplace();
    type(e, U"7x01");
    EXPECT_EQ(e.bytes(), "701");
}

TEST(LineEditor, BytesThatAreNotUtf8SurviveUntouched) {
    LineEditor e(10, LineEditor::Accepts::Text);
    e.load(
        "M\xFC"
        "LLER");
    EXPECT_EQ(e.bytes(),
              "M\xFC"
              "LLER");
    e.handle(Input::key(K::End));
    type(e, U"S");
    EXPECT_EQ(e.bytes(),
              "M\xFC"
              "LLERS");
}

TEST(LineEditor, ScrollsSidewaysToKeepTheCursorInView) {
    LineEditor e(120, LineEditor::Accepts::Text);
    e.load(std::string(60, 'A'));
    EXPECT_EQ(e.scrollFor(20), 41u);  // cursor after the text, in the last column
    e.handle(Input::key(K::Home));
    EXPECT_EQ(e.scrollFor(20), 0u);
    e.placeCursor(5);
    EXPECT_EQ(e.cursor(), 5u);
    e.placeCursor(500);
    EXPECT_EQ(e.cursor(), 60u);
}

// A function code field holds 4 digits in a box 4 columns wide.
TEST(LineEditor, CursorStaysInsideAFieldItsTextFillsExactly) {
    LineEditor e(4, LineEditor::Accepts::Digits);
    e.load("0701");
    EXPECT_EQ(e.cursorColumn(4), 3u);
    EXPECT_EQ(e.scrollFor(4), 0u) << "all four digits stay in view";
    e.handle(Input::key(K::Home));
    EXPECT_EQ(e.cursorColumn(4), 0u);
    e.load("07");
    e.handle(Input::key(K::End));
    EXPECT_EQ(e.cursorColumn(4), 2u);
}

TEST(LineEditor, ReloadingTheSameTextKeepsTheCursor) {
    LineEditor e(20, LineEditor::Accepts::Text);
    e.load("NORTHWIND");
    e.handle(Input::key(K::Home));
    e.load("NORTHWIND ");
    EXPECT_EQ(e.cursor(), 0u);
    e.load("BOOKS");
    EXPECT_EQ(e.cursor(), 5u);
}

TEST(LineEditor, ClearingAndWordKeys) {
    struct Case {
        std::vector<Input::Kind> keys;
        const char* text;
        std::size_t cursor;
    };
    // From "D:\PAY\BOOKS 2024" with the cursor after "D:\PAY".
    const Case cases[] = {
        {{K::ClearToStart}, "\\BOOKS 2024", 0},
        {{K::ClearToEnd}, "D:\\PAY", 6},
        {{K::WordLeft}, "D:\\PAY\\BOOKS 2024", 3},
        {{K::WordLeft, K::WordLeft}, "D:\\PAY\\BOOKS 2024", 0},
        {{K::WordRight}, "D:\\PAY\\BOOKS 2024", 7},
        {{K::WordRight, K::WordRight}, "D:\\PAY\\BOOKS 2024", 13},
        {{K::WordRight, K::WordRight, K::WordRight}, "D:\\PAY\\BOOKS 2024", 17},
    };
    for (const Case& c : cases) {
        LineEditor e(120, LineEditor::Accepts::Text);
        e.load("D:\\PAY\\BOOKS 2024");
        e.handle(Input::key(K::Home));
        for (int i = 0; i < 6; ++i) e.handle(Input::key(K::Right));
        for (Input::Kind key : c.keys) EXPECT_TRUE(e.handle(Input::key(key)));
        EXPECT_EQ(e.bytes(), c.text);
        EXPECT_EQ(e.cursor(), c.cursor) << c.text;
    }
}

TEST(LineEditor, ASelectedTextIsReplacedOrClearedWholeAndKeptByACursorKey) {
    LineEditor e(120, LineEditor::Accepts::Text);
    e.load("D:\\PAYROLL");
    e.selectAll();
    EXPECT_TRUE(e.selected());
    type(e, U"E:\\X");
    EXPECT_EQ(e.bytes(), "E:\\X");
    e.selectAll();
    e.handle(Input::key(K::Backspace));
    EXPECT_EQ(e.bytes(), "");
    e.load("D:\\PAYROLL");
    e.selectAll();
    e.handle(Input::key(K::Left));
    EXPECT_FALSE(e.selected());
    type(e, U"2");
    EXPECT_EQ(e.bytes(), "D:\\PAYROL2L");
}

TEST(LineEditor, TypingStopsAtItsOwnLimitWhileATextSetMayBeLonger) {
    LineEditor e(100, LineEditor::Accepts::Text, 40);
    type(e, std::u32string(45, U'X'));
    EXPECT_EQ(e.bytes().size(), 40u);
    e.setText(std::string(60, 'Y'));  // a listed folder's longer name, chosen in the list
    EXPECT_EQ(e.bytes().size(), 60u);
}

}  // namespace
}  // namespace kv::dialog
