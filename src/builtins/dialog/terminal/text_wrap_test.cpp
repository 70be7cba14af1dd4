/*
 * Checks wrapLines by the exact lines it gives, for blanks, separators and words too long for a
 * line.
 */
#include "builtins/dialog/terminal/text_wrap.hpp"

#include <gtest/gtest.h>

namespace kv::dialog {
namespace {

TEST(TextWrap, BreaksAtABlankOrAfterABackslashNeverInsideAWord) {
    using Lines = std::vector<std::wstring>;
    // In the last row the character at index 10 is the "n" of "ten", so the break goes back to the
    // blank at 7: "exactly" is cut, the blank dropped, and "ten more" fits in 10.
    struct Case {
        std::wstring text;
        std::size_t width;
        Lines lines;
    } cases[] = {
        {L"short", 10, {L"short"}},
        {L"one two three", 8, {L"one two", L"three"}},
        {L"D:\\PAY\\REALLY\\TRULY does not exist.", 16, {L"D:\\PAY\\REALLY\\", L"TRULY does not", L"exist."}},
        {L"D:\\...\\REALLY\\TRULY", 16, {L"D:\\...\\REALLY\\", L"TRULY"}},
        {L"looked in /srv/kv/programs", 16, {L"looked in /srv/", L"kv/programs"}},  // a host path too
        {L"ABCDEFGHIJKLMNOP", 6, {L"ABCDEF", L"GHIJKL", L"MNOP"}},  // a word longer than a line
        {L"exactly ten more", 10, {L"exactly", L"ten more"}},
    };
    for (const Case& c : cases) EXPECT_EQ(wrapLines(c.text, c.width), c.lines) << c.width;
}

}  // namespace
}  // namespace kv::dialog
