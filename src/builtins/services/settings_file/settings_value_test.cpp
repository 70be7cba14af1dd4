/*
 * Holds the quoting and key rules as tables of cases. Reading is checked first, then writing
 * together with reading back, so a change to one side that the other does not follow shows here.
 */
#include "builtins/services/settings_file/settings_value.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(SettingsValueTest, OnePairOfMatchingQuotesIsTakenAway) {
    struct Case {
        const char* text;
        const char* value;
    };
    const Case cases[] = {
        {"\"D:\\MY DATA\"", "D:\\MY DATA"},
        {"'D:\\MY DATA'", "D:\\MY DATA"},
        {"\"\"D:\\X\"\"", "\"D:\\X\""},
        {"\"D:\\X'", "\"D:\\X'"},
        {"\"D:\\X", "\"D:\\X"},
        {"D:\\X\"", "D:\\X\""},
        {"\"\"", ""},
        {"''", ""},
        {"\"", "\""},
        {"", ""},
        {"\" D:\\X \"", " D:\\X "},
        {"D:\\\"X\"", "D:\\\"X\""},
    };
    for (const Case& c : cases) EXPECT_EQ(withoutSurroundingQuotes(c.text), c.value) << c.text;
}

TEST(SettingsValueTest, QuotesAreWrittenOnlyWhereReadingBackNeedsThem) {
    struct Case {
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {"D:\\ACCOUNTS", "D:\\ACCOUNTS"},
        {"D:\\MY DATA", "D:\\MY DATA"},
        {"", ""},
        {"\"", "\""},
        {"\"D:\\X", "\"D:\\X"},
        {"'D:\\X\"", "'D:\\X\""},
        {"\"D:\\X\"", "\"\"D:\\X\"\""},
        {"'D:\\X'", "\"'D:\\X'\""},
        {" D:\\X", "\" D:\\X\""},
        {"D:\\X ", "\"D:\\X \""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settingText(c.value), c.text) << c.value;
        // The round trip: 'D:\X' in single quotes is written inside double ones, and reading takes
        // off only the outer pair.
        EXPECT_EQ(withoutSurroundingQuotes(settingText(c.value)), c.value) << c.value;
    }
}

TEST(SettingsValueTest, StorableKeysAndValues) {
    struct Case {
        const char* key;
        bool storable;
    };
    const Case keys[] = {{"Payroll-Path", true}, {"A B", true},   {"", false},     {" A", false},
                         {"A ", false},          {"A=B", false},  {";A", false},   {"#A", false},
                         {"[A]", false},         {"A\tB", false}, {"A\x7f", false}};
    for (const Case& c : keys) EXPECT_EQ(isStorableKey(c.key), c.storable) << c.key;
    EXPECT_TRUE(isStorableValue(""));
    // Bytes from 0x80 up are not control bytes, and a ";" bars a key only at its start, a value
    // nowhere.
    EXPECT_TRUE(isStorableValue("\\\\SERVER\\SHARE\\D\xC3\x84TA ; not a comment"));
    EXPECT_FALSE(isStorableValue("D:\\A\r"));
    // The length is given because of the NUL: D, :, \, A, NUL and B are six bytes. From the
    // pointer alone the view would end at "D:\A", which can be stored.
    EXPECT_FALSE(isStorableValue(std::string_view("D:\\A\0B", 6)));
}

}  // namespace
}  // namespace kv
