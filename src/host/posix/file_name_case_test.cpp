#include "host/system/file_name_case.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace kv {
namespace {

struct CaseRow {
    std::string_view name;
    std::string_view upper;
};

constexpr CaseRow kLinuxNames[] = {
    {"books2024", "BOOKS2024"},
    {"Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale", "SOCI\xC3\x89T\xC3\x89 G\xC3\x89N\xC3\x89RALE"},
    {"M\xC3\xBCller", "M\xC3\x9CLLER"},
    {"\xC3\xA5"
     "rsbokslut",
     "\xC3\x85RSBOKSLUT"},                                                                     // å
    {"\xCE\xB1\xCE\xB2\xCE\xB3", "\xCE\x91\xCE\x92\xCE\x93"},                                  // Greek
    {"\xD0\xBA\xD0\xBD\xD0\xB8\xD0\xB3\xD0\xB0", "\xD0\x9A\xD0\x9D\xD0\x98\xD0\x93\xD0\x90"},  // Cyrillic
    {"Stra\xC3\x9F"
     "e",
     "STRA\xC3\x9F"
     "E"},                             // ß has no one-character upper case
    {"\xC4\xB1zmir", "\xC4\xB1ZMIR"},  // ı: its upper case I is shorter, so it stays
    {"\xC9\x90x", "\xC9\x90X"},        // ɐ: its upper case takes 3 bytes, so it stays
    {"a\xFF\xC3z", "A\xFF\xC3Z"},      // bytes that are no character pass through
    {"\xE2\x82\xAC"
     "1",
     "\xE2\x82\xAC"
     "1"},  // € is no letter
};

/// The rule never follows the clerk's locale: the same answers in each.
TEST(FileNameCase, UpperCasesEachUtf8CharacterWhateverTheLocale) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "C.UTF-8", "POSIX"}) {
        std::setlocale(LC_ALL, locale);
        for (const CaseRow& row : kLinuxNames) {
            EXPECT_EQ(upperFileName(row.name), row.upper) << row.name << " in " << locale;
            EXPECT_EQ(upperFileName(row.name).size(), row.name.size()) << row.name;
            EXPECT_TRUE(equalFileNames(row.name, row.upper)) << row.name;
        }
    }
    std::setlocale(LC_ALL, before.c_str());
}

TEST(FileNameCase, NamesOfOtherLettersAreNotEqual) {
    EXPECT_FALSE(equalFileNames("M\xC3\xBCller", "MULLER"));
    EXPECT_FALSE(equalFileNames("\xC4\xB1zmir", "IZMIR"));
    EXPECT_FALSE(equalFileNames("ABC", "ABCD"));
}

}  // namespace
}  // namespace kv
