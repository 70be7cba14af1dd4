/*
 * Checks shortenedAtBreaks on bytes and on UTF-32 characters with exact expected texts.
 */
#include "builtins/dialog/logic/shortened_text.hpp"

#include <gtest/gtest.h>

namespace kv::dialog {
namespace {

TEST(ShortenedText, TheStartAndTheEndStayCutWhereAPathOrASentenceBreaks) {
    const struct {
        std::string_view text;
        std::size_t width;
        std::string_view shown;
    } cases[] = {
        {"D:\\PAYROLL\\BOOKS2024 does not exist.", 80, "D:\\PAYROLL\\BOOKS2024 does not exist."},  // fits
        {"D:\\PAYROLL\\COMPANIES\\NORTHWIND\\QUARTERLY\\NESTED does not exist.", 40,
         "D:\\PAYROLL\\...\\NESTED does not exist."},
        {"the program folder D:/PAYROLL/PROGRAMS cannot be read by this clerk", 40,
         "the program folder... read by this clerk"},
        {"Transfer cannot be started: XFER-MENU was looked for in /opt/kv/programs", 44,
         "Transfer cannot be... in /opt/kv/programs"},
        {"ABCDEFGHIJ", 5, "...IJ"},  // one word longer than the room: only then is it cut
        {"ABCDEFGHIJ", 2, "AB"},     // no room even for "..."
    };
    // For ABCDEFGHIJ at width 5, the dots leave room for 2. No break is found for the start, so it
    // is empty and the end takes both: "...IJ".
    for (const auto& c : cases) EXPECT_EQ(shortenedAtBreaks(c.text, c.width), c.shown) << c.text;
}

// The width is exact: after "D:\GEHÄLTER\" and the dots 21 characters remain, just enough for the
// end from "\MÄRZ". Counted as UTF-8 bytes, the umlauts would push that folder out.
TEST(ShortenedText, CharactersCountAsOneEach) {
    const std::u32string text = U"D:\\GEHÄLTER\\ÜBERSTUNDEN\\MÄRZ does not exist.";
    EXPECT_EQ(shortenedAtBreaks(std::u32string_view(text), 36), U"D:\\GEHÄLTER\\...\\MÄRZ does not exist.");
}

}  // namespace
}  // namespace kv::dialog
