/*
 * Runs folder names through the plain, typed and new-folder rules and checks which are refused.
 * One shared table holds the expected answers of the typed and new rules side by side, so their
 * differences show row by row. A last test compares the exact wording of four refusals.
 */
#include "record/folder_name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

TEST(FolderName, RefusesWhatIsNotOnePlainFolderName) {
    // The name with a NUL needs its explicit length, or it would end after "A". The 41 letters are
    // one over the limit; the 40 in the next test just fit.
    const std::string refused[] = {
        "",
        ".",
        "..",
        "A\\B",
        "A/B",
        "C:X",
        "A*",
        "A?",
        "A\"B",
        "A<B",
        "A>B",
        "A|B",
        "A\tB",
        std::string("A\0B", 3),
        "A\x7f",
        "NAME.",
        "NAME ",
        std::string(41, 'N'),
        "..\\..\\WINDOWS",
        "\\\\SRV\\SHARE",
    };
    // The brackets make a trailing blank or an empty name visible in the failure message.
    for (const std::string& name : refused) EXPECT_FALSE(isPlainFolderName(name)) << '[' << name << ']';
}

TEST(FolderName, AcceptsPlainNames) {
    // The byte 0xE4 is negative where char is signed; it passes because isControlByte compares it
    // as unsigned.
    const std::string accepted[] = {"BOOKS2025", "NEW BOOKS", "A",       std::string(40, 'N'),
                                    ".HIDDEN",   "A.B",       "K\xe4SSE"};
    for (const std::string& name : accepted) EXPECT_TRUE(isPlainFolderName(name)) << name;
}

// Each row: a typed name (trailing blanks gone), and whether Remove (the
// typed rule) and New refuse it.
struct TypedRow {
    std::string typed;
    // A row cannot have true and then false, because the New rule begins with the typed rule.
    bool removeRefuses, newRefuses;
};

// The last rows are near misses of device names: "COM0" has no digit from 1 to 9, "COM10" is too
// long, "LPT" lacks its digit, and "CONSOLE" and "ACON" only contain a device name.
const TypedRow kTypedRows[] = {
    {"BOOKS2025", false, false},    {"NEW BOOKS", false, false},
    {"JAN  2026", true, true},  // the shell would take JAN
    {" BOOKS", true, true},         {"  BOOKS", true, true},
    {"A.B", false, true},  // created but never listed
    {".HIDDEN", false, true},       {"K\xe4SSE", false, false},
    {"K\xc3\xa4SSE", false, false}, {"CON", false, true},
    {"con", false, true},           {"Nul", false, true},
    {"PRN", false, true},           {"AUX", false, true},
    {"COM1", false, true},          {"lpt9", false, true},
    {"CON.TXT", false, true},       {"CON .TXT", false, true},
    {"COM0", false, false},         {"COM10", false, false},
    {"CONSOLE", false, false},      {"LPT", false, false},
    {"ACON", false, false},
};

TEST(FolderName, TypedNamesThatWouldActOnAnotherFolder) {
    for (const TypedRow& row : kTypedRows) {
        EXPECT_EQ(typedFolderNameProblem(row.typed).has_value(), row.removeRefuses)
            << '[' << row.typed << ']';
        EXPECT_EQ(newFolderNameProblem(row.typed).has_value(), row.newRefuses) << '[' << row.typed << ']';
    }
}

TEST(FolderName, EveryRefusalSaysWhy) {
    const std::pair<std::string, std::string> rows[] = {
        {" BOOKS", "A folder name may not begin with a blank."},
        {"JAN  2026", "A folder name may not contain two blanks in a row."},
        {"A.B", "A folder name may not contain a dot: the list shows no folder with one."},
        {"COM3", "CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices, not folders."},
    };
    // A name that was accepted by mistake yields "" here and so fails the comparison.
    for (const auto& [typed, why] : rows) EXPECT_EQ(newFolderNameProblem(typed).value_or(""), why) << typed;
}

}  // namespace
}  // namespace kv
