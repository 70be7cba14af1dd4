/*
 * Checks the decoding of each kind of file against literal bytes, and that encoding gives the same
 * bytes back. Files that are not well-formed UTF-16 must survive the round trip too, while text
 * that is not UTF-8 must be refused for a UTF-16LE file and accepted for an 8-bit one.
 */
#include "builtins/services/settings_file/settings_encoding.hpp"

#include <gtest/gtest.h>

#include "support/utf16_text.hpp"

namespace kv {
namespace {

using Encoding = SettingsText::Encoding;

TEST(SettingsEncodingTest, ReadsTheTextOfEachEncoding) {
    struct Case {
        const char* name;
        std::string bytes;
        Encoding encoding;
        std::string text;
    };
    // Literals holding NUL bytes are given their length. Some are split in two because a hex
    // escape takes every hex digit after it: \xFE followed directly by D would be read as one
    // escape.
    const Case cases[] = {
        {"EightBit", "Payroll-Path=D:\\X\r\n", Encoding::EightBit, "Payroll-Path=D:\\X\r\n"},
        {"Utf8Signature", "\xEF\xBB\xBFk=v\n", Encoding::EightBit, "\xEF\xBB\xBFk=v\n"},
        {"Utf16le", support::utf16leFile("Payroll-Path=D:\\X\r\n"), Encoding::Utf16le,
         "\xEF\xBB\xBFPayroll-Path=D:\\X\r\n"},
        {"Utf16leMarkOnly", "\xFF\xFE", Encoding::Utf16le, "\xEF\xBB\xBF"},
        {"Utf16leLatinAndEuro",
         std::string("\xFF\xFE"
                     "D\0\xE9\0\xAC\x20",
                     8),
         Encoding::Utf16le,
         "\xEF\xBB\xBF"
         "D\xC3\xA9\xE2\x82\xAC"},
        {"Utf16leSurrogatePair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), Encoding::Utf16le,
         "\xEF\xBB\xBF\xF0\x9F\x98\x80"},
        {"Utf16BigEndianIsEightBit", std::string("\xFE\xFF\0k", 4), Encoding::EightBit,
         std::string("\xFE\xFF\0k", 4)},
    };
    for (const Case& c : cases) {
        const SettingsText read = decodeSettingsText(c.bytes);
        EXPECT_EQ(read.encoding, c.encoding) << c.name;
        EXPECT_EQ(read.text, c.text) << c.name;
        // Each case doubles as a round trip, the big-endian one included: FE FF is not the mark
        // looked for, so its bytes pass through untouched.
        EXPECT_EQ(encodeSettingsText(read), c.bytes) << c.name;
    }
}

TEST(SettingsEncodingTest, EveryUtf16leFileComesBackByteForByte) {
    // These reach the decoder's edges: a high surrogate followed by an ordinary unit, surrogates
    // in the wrong order with the last one at the end of the data, and an odd size.
    const std::string files[] = {
        std::string("\xFF\xFE\x00\xD8k\0", 6),         // a lone high surrogate
        std::string("\xFF\xFE\x00\xDC\x00\xD8", 6),    // a low one, then a high one at the end
        std::string("\xFF\xFEk\0=\0v\0\x1a", 9),       // an odd last byte
        std::string("\xFF\xFE\0\0\x1a\0\xFF\xFF", 8),  // NUL, end-of-file mark, U+FFFF
    };
    for (const std::string& bytes : files) {
        const SettingsText read = decodeSettingsText(bytes);
        EXPECT_EQ(read.encoding, Encoding::Utf16le);
        EXPECT_EQ(encodeSettingsText(read), bytes);
    }
}

TEST(SettingsEncodingTest, TextThatIsNotUtf8CannotBeWrittenAsUtf16le) {
    // In turn: a three-byte lead followed by T, an overlong slash, a byte that can start no
    // sequence, and a sequence cut short after two of its three bytes.
    for (const char* text : {"D:\\\xE9T\xE9", "\xC0\xAF", "\xF8\x88\x80\x80\x80", "\xE2\x82"}) {
        EXPECT_EQ(encodeSettingsText({Encoding::Utf16le, text, {}}), std::nullopt) << text;
        EXPECT_EQ(encodeSettingsText({Encoding::EightBit, text, {}}), text) << text;
    }
}

}  // namespace
}  // namespace kv
