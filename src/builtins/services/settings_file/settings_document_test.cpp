/*
 * Holds the rewriting rules to the byte: the tests build a document from a literal, read or set a
 * key, and mostly compare the whole resulting text, so that a change outside the one value shows
 * up. A set followed by a read on a fresh document also shows that what was written can be found
 * again.
 */
#include "builtins/services/settings_file/settings_document.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

// None of these texts holds the key, so the first set adds a line and the second, on the result,
// replaces a value with itself. Equal texts then show that adding puts the line where reading
// finds it, and that a rewrite adds no second line, quotes or line ending.
TEST(SettingsDocumentTest, RewriteIsStableForEveryShapeOfFile) {
    // The last text is given its length, 14, because a plain literal would end at its NUL.
    const std::string texts[] = {
        "",
        "a=1",
        "; only a comment\n",
        "; top\n\n; more\nx=1\n[S]\n; c\nk=2\n\n; end\n",
        "[S]\n[T]\n",
        "a=1\r\n[S]\r\nb=\r\n",
        "\xEF\xBB\xBFk=v\n",
        "a note\n[Paths\n\x1a",
        std::string("x=1\n\0\n[A]\n[a]\n", 14),
    };
    for (const std::string& text : texts) {
        SettingsDocument first(text);
        ASSERT_TRUE(first.setFirstValue("Payroll-Path", "D:\\X")) << text;
        SettingsDocument second(first.text());
        // Another spelling of the key is read on purpose: the lookup disregards case.
        EXPECT_EQ(second.firstValue("payroll-path"), "D:\\X") << text;
        ASSERT_TRUE(second.setFirstValue("Payroll-Path", "D:\\X")) << text;
        EXPECT_EQ(second.text(), first.text()) << text;
    }
}

TEST(SettingsDocumentTest, ARepeatedSectionIsItsFirstPartAlone) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> value;
    };
    // In LaterSectionSeen, [s] repeats [S], so k=2 is passed over and the search goes on to k=3 in
    // [T]. NamelessSectionRepeatsTheTop treats [] as the same empty name as the lines above any
    // header.
    const Case cases[] = {
        {"SecondPartUnseen", "[Settings]\nx=1\n[SETTINGS]\nk=2\n", std::nullopt},
        {"LaterSectionSeen", "[S]\nx=1\n[s]\nk=2\n[T]\nk=3\n", "3"},
        {"FirstPartSeen", "[S]\nk=1\n[T]\nx=2\n[S]\nk=3\n", "1"},
        {"NamesWithBlanks", "[S]\nx=1\n[ s\v]\nk=2\n", std::nullopt},
        {"NamelessSectionRepeatsTheTop", "x=1\n[]\nk=2\n", std::nullopt},
        {"ThirdPartUnseen", "[S]\n[T]\n[S]\n[U]\n[S]\nk=1\n", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingsDocument(c.text).firstValue("k"), c.value) << c.name;
}

TEST(SettingsDocumentTest, AKeyInTheSecondPartOfASectionIsAddedAsAMissingOne) {
    SettingsDocument document("top=1\n[S]\nx=1\n[S]\nk=2\n");
    ASSERT_TRUE(document.setFirstValue("k", "9"));
    // The k=2 line stays, unseen, while k=9 goes in after top=1, the last setting before a
    // section.
    EXPECT_EQ(document.text(), "top=1\nk=9\n[S]\nx=1\n[S]\nk=2\n");
}

TEST(SettingsDocumentTest, VerticalTabsAndFormFeedsAroundTheValueStayInTheLine) {
    SettingsDocument document("Payroll-Path=\v\fD:\\OLD\f\r\n");
    EXPECT_EQ(document.firstValue("Payroll-Path"), "D:\\OLD");
    ASSERT_TRUE(document.setFirstValue("Payroll-Path", "D:\\NEW"));
    // Only the bytes of D:\OLD give way; the \v\f before them and the \f after them are no part of
    // the value, yet stay in the line.
    EXPECT_EQ(document.text(), "Payroll-Path=\v\fD:\\NEW\f\r\n");
}

TEST(SettingsDocumentTest, TrailingCommentAndEmptySectionsStay) {
    SettingsDocument document("[Empty]\n[S]\nk=1\n; last words\n");
    ASSERT_TRUE(document.setFirstValue("k", "2"));
    EXPECT_EQ(document.text(), "[Empty]\n[S]\nk=2\n; last words\n");
}

TEST(SettingsDocumentTest, RefusedKeyOrValueLeavesTheText) {
    SettingsDocument document("Payroll-Path=D:\\OLD\n");
    // Written out, this value would end its line and start a section [X]; in the next call the
    // key's leading bracket would make the line a header.
    EXPECT_FALSE(document.setFirstValue("Payroll-Path", "D:\\A\r\n[X]"));
    EXPECT_FALSE(document.setFirstValue("[Payroll-Path]", "D:\\NEW"));
    EXPECT_EQ(document.text(), "Payroll-Path=D:\\OLD\n");
}

}  // namespace
}  // namespace kv
