#include "record/utf8_characters.hpp"

#include <gtest/gtest.h>

#include "record/field.hpp"
#include "record/field_writer.hpp"

namespace kv {
namespace {

struct CutRow {
    std::string_view text;
    std::size_t width;
    std::string_view kept;
};

// "é" is C3 A9, "€" E2 82 AC, "𝄞" F0 9D 84 9E.
constexpr CutRow kCuts[] = {
    {"ABC", 5, "ABC"},                  // fits
    {"ABCDEF", 4, "ABCD"},              // ASCII cut where it falls
    {"ABC\xC3\xA9", 4, "ABC"},          // not inside é
    {"ABC\xC3\xA9", 5, "ABC\xC3\xA9"},  // é whole at the end
    {"A\xE2\x82\xAC", 2, "A"},          // not after the first byte of €
    {"A\xE2\x82\xAC", 3, "A"},          // nor after its second
    {"\xF0\x9D\x84\x9E"
     "B",
     3, ""},                                  // a 4-byte character cut anywhere goes whole
    {"AB\xC3\xC3\xA9", 3, "AB\xC3"},          // a stray byte is a character of its own
    {"AB\xA9\xA9\xA9\xA9", 4, "AB\xA9\xA9"},  // so are stray continuation bytes
    {"SOCI\xC3\xA9T\xC3\xA9", 5, "SOCI"},
};

TEST(Utf8CharactersWhole, CutsOnlyBetweenCharacters) {
    for (const CutRow& row : kCuts)
        EXPECT_EQ(wholeCharactersWithin(row.text, row.width), row.kept) << row.text << " in " << row.width;
}

TEST(Utf8CharactersWhole, FieldsPadWhereACharacterWouldHaveBeenCut) {
    Text<5> text;
    text.set("ABCD\xC3\xA9");
    EXPECT_EQ(text.view(), "ABCD ");

    // A piece cut short ends the field: the closing quote of a folder path
    // never follows half a name.
    Text<6> field;
    field.blank();
    FieldWriter writer(field);
    writer.append("\"AB").append("CD\xC3\xA9").append("\"");
    EXPECT_EQ(field.view(), "\"ABCD ");
    EXPECT_TRUE(writer.full());
}

TEST(Utf8CharactersSequence, ReadsValidSequencesOnly) {
    EXPECT_EQ(utf8SequenceAt("\xC3\xA9").codePoint, U'\u00E9');
    EXPECT_EQ(utf8SequenceAt("\xF0\x9D\x84\x9E").length, 4u);
    for (std::string_view bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"})
        EXPECT_EQ(utf8SequenceAt(bad).length, 0u) << bad;
    for (const char32_t c : {U'A', U'\u00E9', U'\u20AC', U'\U0001D11E'}) {
        std::string bytes;
        appendUtf8(bytes, c);
        EXPECT_EQ(utf8SequenceAt(bytes).codePoint, c);
        EXPECT_EQ(utf8SequenceAt(bytes).length, utf8Size(c));
    }
}

}  // namespace
}  // namespace kv
