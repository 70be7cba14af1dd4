#include "assembly/shown_text.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(ShownText, Windows1252BecomesUtf8AndUtf8StaysAsItIs) {
    struct Case {
        std::string bytes, utf8;
    } cases[] = {
        {"D:\\PAY", "D:\\PAY"},
        {"D:\\GEH\xC4LTER", "D:\\GEH\xC3\x84LTER"},        // Ä
        {"D:\\GEH\xC3\x84LTER", "D:\\GEH\xC3\x84LTER"},    // already UTF-8
        {"\x80 \x9F", "\xE2\x82\xAC \xC5\xB8"},            // € and Ÿ from the C1 range
        {"\x81", "\xEF\xBF\xBD"},                          // undefined in Windows-1252: U+FFFD
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate is not UTF-8: read as 1252
        // A host path in UTF-8 beside a settings value in Windows-1252: each kept.
        {"D:\\GEH\xC4LTER (/srv/geh\xC3\xA4lter)", "D:\\GEH\xC3\x84LTER (/srv/geh\xC3\xA4lter)"},
        {"\xC4\xC3\xA4\xC4", "\xC3\x84\xC3\xA4\xC3\x84"},  // runs of each, side by side
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},              // a character cut short: its bytes as 1252
    };
    for (const Case& c : cases) EXPECT_EQ(textAsUtf8(c.bytes), c.utf8) << c.bytes;
}

}  // namespace
}  // namespace kv
