/*
 * Checks the key translation and, beside it, the answers of ModalChoice and two text formatters.
 * Everything runs on made-up inputs, so no curses screen is opened.
 */
#include "builtins/dialog/terminal/key_map.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include "builtins/dialog/terminal/modal_choice.hpp"
#include "builtins/dialog/logic/screen_texts.hpp"
#include "builtins/dialog/terminal/display_text.hpp"
#include "builtins/dialog/terminal/logic_names.hpp"

namespace kv::dialog {
namespace {

using K = Input::Kind;

// The last rows hold the misses: 0x01 is a control character and 0x7777 a key code without an
// entry, and both must give None, not a character.
TEST(KeyMap, CursesKeysBecomeInputs) {
    struct Case {
        bool code;
        unsigned key;
        K kind;
    };
    const Case cases[] = {
        {true, KEY_UP, K::Up},         {true, KEY_BTAB, K::BackTab}, {true, KEY_DC, K::Delete},
        {true, KEY_RESIZE, K::Resize}, {false, '\t', K::Tab},        {false, '\r', K::Enter},
        {false, 0x7f, K::Backspace},   {false, 0x1b, K::Escape},     {false, 'a', K::Char},
        {false, 0x0c, K::Repaint},     {false, 0x01, K::None},       {true, 0x7777, K::None},
    };
    for (const Case& c : cases) EXPECT_EQ(inputFromKey(c.code, c.key).kind, c.kind) << c.key;
    const Input f10 = inputFromKey(true, KEY_F(10));
    EXPECT_EQ(f10.kind, K::Function);
    EXPECT_EQ(f10.number, 10);
    EXPECT_EQ(inputFromKey(false, 0xC4).ch, U'\u00C4');
}

TEST(KeyMap, EscapeThenALetterIsAlt) {
    const Input alt = altOf(inputFromKey(false, 'X'));
    EXPECT_EQ(alt.kind, K::Alt);
    EXPECT_EQ(alt.ch, U'x');
    // A key that is no character passes through unchanged after an Escape.
    EXPECT_EQ(altOf(Input::key(K::Up)).kind, K::Up);
}

TEST(KeyMapModalChoice, QuestionsAgreeOnlyOnPurpose) {
    ModalChoice q(true);
    EXPECT_EQ(q.handle(Input::key(K::Enter)), false);  // No has the focus first
    EXPECT_EQ(q.handle(Input::key(K::Escape)), false);
    EXPECT_EQ(q.handle(Input::character('y')), true);
    // Left moves the focus from No to Yes, so the same Enter now agrees.
    q.handle(Input::key(K::Left));
    EXPECT_EQ(q.handle(Input::key(K::Enter)), true);
    // The box covers columns 10 to 16 of row 5. A click at column 12 picks choice 0, which agrees;
    // a click outside gives no answer and leaves the question open.
    q.place(0, Box{5, 10, 7});
    EXPECT_EQ(q.handle(Input::click(5, 12)), true);
    EXPECT_EQ(q.handle(Input::click(0, 0)), std::nullopt);
}

TEST(KeyMapModalChoice, NoticesCloseWithEnterEscOrClick) {
    ModalChoice n(false);
    EXPECT_EQ(n.handle(Input::key(K::Enter)), true);
    // Escape counts as true for a notice, whereas it declines a question.
    EXPECT_EQ(n.handle(Input::key(K::Escape)), true);
    EXPECT_EQ(n.handle(Input::key(K::Up)), std::nullopt);
}

TEST(KeyMapDisplayText, TodayAndScreenText) {
    Digits<8> today;
    // The value has seven digits; the field pads it to 05092025, which gives day 05 and month 09.
    today.setValue(5092025);
    EXPECT_EQ(formatToday(today), "05.09.2025");
    std::memcpy(today.bytes, "        ", 8);
    // A blank date comes back as blanks, without dots.
    EXPECT_EQ(formatToday(today), "        ");
    // The tab and the invalid byte each become one question mark, so the columns still line up.
    EXPECT_EQ(screenText(std::string_view("A\tB\xFF"), 10), L"A?B?");
    // Text too long for 5 columns keeps four characters and ends in the mark.
    EXPECT_EQ(screenText(std::string_view("NORTHWIND"), 5), L"NORT>");
}

}  // namespace
}  // namespace kv::dialog
