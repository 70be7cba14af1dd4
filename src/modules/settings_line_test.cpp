/*
 * Passes single lines to readSettingsLine and checks the kind, key and value that come back, then
 * checks sameSettingsName on pairs of names. The lines are strings in memory, so no settings file
 * is needed.
 */
#include "modules/settings_line.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

using Kind = SettingsLine::Kind;

TEST(SettingsLineTest, ReadsOneLineAsSimpleIniDoes) {
    struct Case {
        std::string line;
        Kind kind;
        const char* key;
        const char* value;
    };
    // The two strings built with an explicit length hold a NUL, where a plain literal would end.
    // In the first, 12 bytes of key, the equals sign and 4 of value make 17, the NUL is byte 18
    // and Y byte 19; the value must stop before the NUL.
    const Case cases[] = {
        {"Payroll-Path=D:\\X", Kind::Setting, "Payroll-Path", "D:\\X"},
        {" \tPayroll-Path \t= \tD:\\X \t", Kind::Setting, "Payroll-Path", "D:\\X"},
        {"Payroll Path=a=b", Kind::Setting, "Payroll Path", "a=b"},
        {"Payroll-Path=", Kind::Setting, "Payroll-Path", ""},
        {"Payroll-Path=\"D:\\X\"", Kind::Setting, "Payroll-Path", "\"D:\\X\""},
        {"Payroll-Path=<<<END", Kind::Setting, "Payroll-Path", "<<<END"},
        {std::string("Payroll-Path=D:\\X\0Y", 19), Kind::Setting, "Payroll-Path", "D:\\X"},
        {"[Paths]", Kind::Section, "", ""},
        {"  [ Paths ] trailing", Kind::Section, "", ""},
        {"[]", Kind::Section, "", ""},
        {"", Kind::Other, "", ""},
        {"; Payroll-Path=D:\\X", Kind::Other, "", ""},
        {"# Payroll-Path=D:\\X", Kind::Other, "", ""},
        {"this line is a note", Kind::Other, "", ""},
        {"[Paths", Kind::Other, "", ""},
        {"[Paths=D:\\X", Kind::Other, "", ""},
        {"=D:\\X", Kind::Other, "", ""},
        {"\x1a", Kind::Other, "", ""},
        {std::string("\0Payroll-Path=D:\\X", 18), Kind::Other, "", ""},
    };
    for (const Case& c : cases) {
        const SettingsLine read = readSettingsLine(c.line);
        EXPECT_EQ(read.kind, c.kind) << c.line;
        // Key and value are compared for every kind, so a Section or Other line must come back
        // with both empty.
        EXPECT_EQ(read.key, c.key) << c.line;
        EXPECT_EQ(read.value, c.value) << c.line;
    }
}

TEST(SettingsLineTest, NamesAreComparedWithoutRegardToCase) {
    EXPECT_TRUE(sameSettingsName("Payroll-Path", "PAYROLL-path"));
    EXPECT_FALSE(sameSettingsName("Payroll-Path", "Payroll-Paths"));
    EXPECT_FALSE(sameSettingsName("Payroll-Path", "Payroll Path"));
    EXPECT_FALSE(sameSettingsName("", "Payroll-Path"));
}

}  // namespace
}  // namespace kv
