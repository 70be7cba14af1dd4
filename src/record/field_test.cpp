/*
 * Checks the fixed-width fields and the text building on top of them at byte level. Values go in
 * through the setters or as raw bytes, and the tests compare the stored bytes, the views and the
 * numbers read back. The cases centre on the edges: text too long for its field, bytes that are
 * not digits, and pieces without a blank.
 */
#include <gtest/gtest.h>

#include "record/field.hpp"
#include "record/field_writer.hpp"

namespace kv {
namespace {

TEST(FieldText, PadsAndCuts) {
    Text<5> text;
    text.set("AB");
    EXPECT_EQ(text.view(), "AB   ");
    EXPECT_EQ(text.trimmed(), "AB");
    text.set("ABCDEFG");
    EXPECT_EQ(text.view(), "ABCDE");
    text.blank();
    EXPECT_TRUE(text.isBlank());
}

TEST(FieldDigits, ReadsOnlyDigitsAndWritesWithLeadingZeros) {
    Digits<4> digits;
    digits.setValue(54);
    EXPECT_EQ(digits.view(), "0054");
    EXPECT_EQ(digits.value(), 54u);
    // Each string is exactly four bytes long, as std::copy writes all of it into the four-byte
    // array.
    for (std::string_view bad : {"00 1", "    ", "12a4", "-001"}) {
        std::copy(bad.begin(), bad.end(), digits.bytes);
        EXPECT_FALSE(digits.value().has_value()) << bad;
        // A field without a value equals no number, not even 0.
        EXPECT_FALSE(digits.is(0)) << bad;
    }
    digits.setValue(123456);  // the low four digits
    EXPECT_EQ(digits.view(), "3456");
}

TEST(FieldFlag, RaisedOnlyByOne) {
    for (char c : {'0', ' ', '2', 'Y', '\0'}) EXPECT_FALSE(Flag{c}.raised()) << c;
    EXPECT_TRUE(Flag{'1'}.raised());
}

TEST(FieldBinary, ByteOrder) {
    LittleEndian<4> little;
    little.setValue(0x01020304);
    EXPECT_EQ(little.bytes[0], 0x04);
    EXPECT_EQ(little.value(), 0x01020304u);
    BigEndian<2> big;
    big.setValue(7);
    EXPECT_EQ(big.bytes[0], 0);
    EXPECT_EQ(big.bytes[1], 7);
    EXPECT_EQ(big.value(), 7u);
}

TEST(FieldWriter, AppendsFromTheFirstPositionAndCutsEachPiece) {
    Text<10> field;
    field.set("XXXXXXXXXX");
    field.blank();
    FieldWriter writer(field);
    // The first two pieces take 3 of the 10 bytes, so 7 remain and "ACCOUNT" is kept of the third.
    writer.append("D:").append("\\").append("ACCOUNTS\\DATA");
    EXPECT_EQ(field.view(), "D:\\ACCOUNT");
    EXPECT_TRUE(writer.full());
    writer.append("more");
    EXPECT_EQ(field.view(), "D:\\ACCOUNT");
}

TEST(FieldPieces, UpToBlankAndUpToDoubleBlank) {
    struct Case {
        std::string_view text, toBlank, toDoubleBlank;
    } cases[] = {
        {"MY DATA  X", "MY", "MY DATA"},
        {"MY  DATA", "MY", "MY"},
        {"NOBLANK", "NOBLANK", "NOBLANK"},
        {" LEAD", "", " LEAD"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Without a blank the search finds nothing and the whole text is returned; a leading blank
        // gives an empty piece.
        EXPECT_EQ(upToBlank(c.text), c.toBlank) << c.text;
        EXPECT_EQ(upToDoubleBlank(c.text), c.toDoubleBlank) << c.text;
    }
}

}  // namespace
}  // namespace kv
