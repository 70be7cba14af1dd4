/*
 * Pins down how single lines are classified and what is stripped from them, with one table for
 * reading and a few direct checks for comparing names.
 */
#include "builtins/services/settings_file/settings_line.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

using LineKind = SettingsLine::Kind;

TEST(SettingsLineTest, ReadsOneLineAsSimpleIniDoes) {
    struct Case {
        // A std::string, not a C string, because two of the lines hold a NUL.
        std::string line;
        LineKind kind;
        const char* key;
        const char* value;
    };
    // "Payroll Path=a=b" shows that only the first "=" separates. Vertical tabs go at the ends of
    // a value but stay in its middle and inside its quotes. In the 19-byte line the value stops at
    // the NUL, losing the Y; in the 18-byte one the NUL comes first, so nothing is left to read.
    // "<<<END" must stay a plain value and not open a multi-line one.
    const Case cases[] = {
        {"Payroll-Path=D:\\X", LineKind::Setting, "Payroll-Path", "D:\\X"},
        {" \tPayroll-Path \t= \tD:\\X \t", LineKind::Setting, "Payroll-Path", "D:\\X"},
        {"Payroll Path=a=b", LineKind::Setting, "Payroll Path", "a=b"},
        {"Payroll-Path=", LineKind::Setting, "Payroll-Path", ""},
        {"Payroll-Path=\"D:\\X\"", LineKind::Setting, "Payroll-Path", "\"D:\\X\""},
        {"Payroll-Path=<<<END", LineKind::Setting, "Payroll-Path", "<<<END"},
        {std::string("Payroll-Path=D:\\X\0Y", 19), LineKind::Setting, "Payroll-Path", "D:\\X"},
        {"\v\fPayroll-Path\f\v=\v \fD:\\X\t\v\f", LineKind::Setting, "Payroll-Path", "D:\\X"},
        {"Payroll-Path=D:\\A\vB", LineKind::Setting, "Payroll-Path", "D:\\A\vB"},
        {"Payroll-Path=\"\vD:\\X\"", LineKind::Setting, "Payroll-Path", "\"\vD:\\X\""},
        {"[Paths]", LineKind::Section, "Paths", ""},
        {"  [ Paths ] trailing", LineKind::Section, "Paths", ""},
        {"\f[\vPaths\v]", LineKind::Section, "Paths", ""},
        {"\v; Payroll-Path=D:\\X", LineKind::Other, "", ""},
        {"[]", LineKind::Section, "", ""},
        {"", LineKind::Other, "", ""},
        {"; Payroll-Path=D:\\X", LineKind::Other, "", ""},
        {"# Payroll-Path=D:\\X", LineKind::Other, "", ""},
        {"this line is a note", LineKind::Other, "", ""},
        {"[Paths", LineKind::Other, "", ""},
        {"[Paths=D:\\X", LineKind::Other, "", ""},
        {"=D:\\X", LineKind::Other, "", ""},
        {"\x1a", LineKind::Other, "", ""},
        {std::string("\0Payroll-Path=D:\\X", 18), LineKind::Other, "", ""},
    };
    for (const Case& c : cases) {
        const SettingsLine read = readSettingsLine(c.line);
        EXPECT_EQ(read.kind, c.kind) << c.line;
        // Key and value are compared for Other lines as well, where both must be empty, so a
        // half-read line cannot pass for a skipped one.
        EXPECT_EQ(read.key, c.key) << c.line;
        EXPECT_EQ(read.value, c.value) << c.line;
    }
}

// Beside a match in mixed case, the names differ by one more letter at the end, by a blank for a
// hyphen, and by being empty: none of these counts as the same.
TEST(SettingsLineTest, NamesAreComparedWithoutRegardToCase) {
    EXPECT_TRUE(sameSettingsName("Payroll-Path", "PAYROLL-path"));
    EXPECT_FALSE(sameSettingsName("Payroll-Path", "Payroll-Paths"));
    EXPECT_FALSE(sameSettingsName("Payroll-Path", "Payroll Path"));
    EXPECT_FALSE(sameSettingsName("", "Payroll-Path"));
}

}  // namespace
}  // namespace kv
