#include "shell/folders/scan.hpp"

#include <gtest/gtest.h>

#include <map>

#include "support/shell_fixture.hpp"

namespace kv {
namespace {

constexpr std::uint8_t kDir = 0x10;

class ScanTest : public support::ShellTest {
protected:
    const std::string pattern = "D:\\ACCOUNTS\\*.";

    void SetUp() override {
        ShellTest::SetUp();
        record.data.clear();
        setProgramFolder("D", "ACCOUNTS");
        record.data.folderCount.setValue(42);  // from an earlier scan
        record.data.listIndex.setValue(9);
        record.data.folderList[7].set("STALE");
        record.errorReport.text.set("KEPT");
    }

    static SearchAnswer folder(std::string name, std::uint8_t attribute = kDir) {
        return {0, attribute, std::move(name)};
    }
    std::string entry(std::size_t n) const { return std::string(record.data.folderList[n - 1].view()); }
};

TEST_F(ScanTest, ListsQualifyingFoldersUpperCasedInSearchOrder) {
    fake.files.searches[pattern] = {
        0,
        {folder("."), folder(".."), folder("books2024"), folder("PAY.TXT", 0x20), folder("HIDDEN", 0x12),
         folder("READONLY", 0x11), folder("ARCH", 0x30), folder("Zeta"), folder("SYS", 0x14)}};
    scanDataFolders(shell);
    EXPECT_EQ(entry(1), support::padded("BOOKS2024", 100));
    EXPECT_EQ(entry(2), support::padded("ARCH", 100));
    EXPECT_EQ(entry(3), support::padded("ZETA", 100));
    EXPECT_TRUE(record.data.folderList[3].isBlank());
    EXPECT_TRUE(record.data.folderList[7].isBlank());
    EXPECT_EQ(record.data.folderCount.view(), "003");
    EXPECT_EQ(record.data.listIndex.view(), "0000");
    EXPECT_TRUE(reportedErrors().empty());
    EXPECT_EQ(record.goBack.byte, '0');
    EXPECT_EQ(fake.files.patterns, std::vector<std::string>{pattern});
}

/// Letters beyond a-z as the system upper-cases file names (the fake's rule:
/// a-z and U+00E0-U+00FE), and a 40-byte name never cut inside a character.
TEST_F(ScanTest, UpperCasesNamesAsTheSystemDoesAndKeepsWholeCharacters) {
    const std::string longName = std::string(39, 'a') + "\xC3\xA9";  // é would stand at bytes 39-40
    fake.files.searches[pattern] = {
        0,
        {folder("Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale"), folder("M\xC3\xBCller"), folder(longName)}};
    scanDataFolders(shell);
    EXPECT_EQ(entry(1), support::padded("SOCI\xC3\x89T\xC3\x89 G\xC3\x89N\xC3\x89RALE", 100));
    EXPECT_EQ(entry(2), support::padded("M\xC3\x9CLLER", 100));
    EXPECT_EQ(entry(3), support::padded(std::string(39, 'A'), 100));
    EXPECT_EQ(record.data.folderCount.view(), "003");
}

TEST_F(ScanTest, Failures) {
    struct Case {
        const char* what;
        support::ScriptedSearch search;
        std::string code;
        char goBack;
        std::string listIndex;
        std::size_t entriesKept;
    } cases[] = {
        {"start fails", {2, {}}, "603", '1', "0000", 0},
        {"error before the first folder", {0, {folder("."), {2, 0, ""}}}, "602", '1', "0000", 0},
        {"no folder qualifies", {0, {folder("."), folder(".."), folder("H", 0x12)}}, "600", '0', "0001", 0},
        {"error after five folders",
         {0, {folder("A"), folder("B"), folder("C"), folder("D"), folder("E"), {2, 0, ""}}},
         "603",
         '1',
         "0000",
         5},
    };
    for (const Case& c : cases) {
        SetUp();
        fake.files.searches[pattern] = c.search;
        scanDataFolders(shell);
        EXPECT_EQ(reportedErrors().back(), c.code) << c.what;
        EXPECT_EQ(record.goBack.byte, c.goBack) << c.what;
        EXPECT_EQ(record.data.listIndex.view(), c.listIndex) << c.what;
        EXPECT_EQ(record.data.folderCount.view(), "042") << c.what;
        EXPECT_EQ(record.errorReport.text.trimmed(), "KEPT") << c.what;
        for (std::size_t n = 1; n <= 6; ++n)
            EXPECT_EQ(record.data.folderList[n - 1].isBlank(), n > c.entriesKept) << c.what << " " << n;
        record.goBack.lower();
    }
}

TEST_F(ScanTest, AFailedStartSaysWhichFolderAndWhy) {
    struct Case {
        const char* what;
        std::string drive, path;
        std::map<std::string, support::ScriptedSearch> searches;
        std::string detail;
    };
    const support::ScriptedSearch found{0, {folder("X")}};
    const Case cases[] = {
        {"drive not there", "Q", "PAYROLL", {}, "Q:\\PAYROLL: Q:\\ cannot be reached"},
        {"folder missing", "D", "PAYROLL", {{"D:\\*", found}}, "D:\\PAYROLL does not exist"},
        {"folder unreadable", "D", "PAYROLL", {{"D:\\PAYROLL", found}}, "D:\\PAYROLL cannot be read"},
        {"share not there",
         "",
         "\\\\SERVER\\PAY\\DATA",
         {},
         "\\\\SERVER\\PAY\\DATA: \\\\SERVER\\PAY\\ cannot be reached"},
    };
    for (const Case& c : cases) {
        SetUp();
        setProgramFolder(c.drive, c.path);
        fake.files.searches = c.searches;
        std::string detail;
        std::string bytes81;
        fake.programs.define("errnote", [&](BlockList blocks) {
            detail = fake.failureDetail.text();
            bytes81 = std::string(rawView(support::blockAt<ErrorReportBlock>(blocks, 0)).substr(81));
            return 0;
        });
        scanDataFolders(shell);
        EXPECT_EQ(detail, c.detail) << c.what;
        EXPECT_EQ(bytes81, std::string(76, ' ')) << c.what;  // the published block: blanks
        EXPECT_EQ(std::string(record.errorReport.code.view()), "603") << c.what;
        EXPECT_TRUE(fake.failureDetail.text().empty()) << c.what;  // none for every later report
        EXPECT_EQ(record.goBack.byte, '1') << c.what;
    }
}

TEST_F(ScanTest, MoreThan300FoldersOverwriteTheLastEntry) {
    support::ScriptedSearch search{0, {}};
    for (int i = 1; i <= 301; ++i) search.answers.push_back(folder('F' + std::to_string(i)));
    fake.files.searches[pattern] = search;
    scanDataFolders(shell);
    EXPECT_EQ(entry(1), support::padded("F1", 100));
    EXPECT_EQ(entry(299), support::padded("F299", 100));
    EXPECT_EQ(entry(300), support::padded("F301", 100));
    EXPECT_EQ(record.data.folderCount.view(), "300");
}

TEST_F(ScanTest, PatternFromTheProgramFolder) {
    struct Case {
        std::string drive, path, pattern;
    } cases[] = {
        {"D", "\\\\SERVER\\SHARE\\DATA", "\\\\SERVER\\SHARE\\DATA\\*."},
        {"D", "ACCOUNTS", "D:\\ACCOUNTS\\*."},
        {"D", "MY DATA", "D:\\MY DATA\\*."},
        {"D", "MY  DATA", "D:\\MY\\*."},
        {"", "DATA", ":\\DATA\\*."},
    };
    for (const Case& c : cases) {
        setProgramFolder(c.drive, c.path);
        const std::size_t before = fake.files.patterns.size();  // a failed start looks further
        scanDataFolders(shell);
        EXPECT_EQ(fake.files.patterns.at(before), c.pattern);
        EXPECT_EQ(record.searchRequest.attributeMask, 0x10);
    }
}

}  // namespace
}  // namespace kv
