/*
 * Checks that a settings file survives a rewrite and which keys and values can be stored. The
 * rewrite tests parse a text, set a value and look at the result; the first also parses its own
 * output again.
 */
#include "modules/settings_document.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(SettingsDocumentTest, RewriteIsStableForEveryShapeOfFile) {
    const char* const texts[] = {
        "",
        "a=1",
        "; only a comment\n",
        "; top\n\n; more\nx=1\n[S]\n; c\nk=2\n\n; end\n",
        "[S]\n[T]\n",
        "a=1\r\n[S]\r\nb=\r\n",
        "\xEF\xBB\xBFk=v\n",
    };
    for (const char* text : texts) {
        std::optional<SettingsDocument> first = SettingsDocument::parse(text);
        ASSERT_TRUE(first) << text;
        ASSERT_TRUE(first->setFirstValue("Payroll-Path", "D:\\X")) << text;
        std::optional<SettingsDocument> second = SettingsDocument::parse(first->text());
        ASSERT_TRUE(second) << text;
        // The key was set as "Payroll-Path", so this also checks that case is ignored.
        EXPECT_EQ(second->firstValue("payroll-path"), "D:\\X") << text;
        // Compared with the first rewrite, not the input, because saving may change the blank
        // lines.
        EXPECT_EQ(second->text(), first->text()) << text;
    }
}

TEST(SettingsDocumentTest, TrailingCommentAndEmptySectionsStay) {
    std::optional<SettingsDocument> document = SettingsDocument::parse("[Empty]\n[S]\nk=1\n; last words\n");
    ASSERT_TRUE(document);
    ASSERT_TRUE(document->setFirstValue("k", "2"));
    // The extra blank lines come from saving; the empty section and the closing comment are what
    // must stay.
    EXPECT_EQ(document->text(), "[Empty]\n\n\n[S]\nk=2\n\n\n; last words\n");
}

TEST(SettingsDocumentTest, StorableKeysAndValues) {
    struct Case {
        const char* key;
        bool storable;
    };
    const Case keys[] = {{"Payroll-Path", true}, {"A B", true},   {"", false},   {" A", false},
                         {"A ", false},          {"A=B", false},  {";A", false}, {"#A", false},
                         {"[A]", false},         {"A\tB", false}, {"A\x7f", false}};
    for (const Case& c : keys) EXPECT_EQ(isStorableKey(c.key), c.storable) << c.key;
    EXPECT_TRUE(isStorableValue(""));
    EXPECT_TRUE(isStorableValue("\\\\SERVER\\SHARE\\D\xC3\x84TA ; not a comment"));
    EXPECT_FALSE(isStorableValue("D:\\A\r"));
    // The explicit length of 6 carries the NUL and the "B" into the check; without it the view
    // would end at "D:\A", which is storable.
    EXPECT_FALSE(isStorableValue(std::string_view("D:\\A\0B", 6)));
}

}  // namespace
}  // namespace kv
