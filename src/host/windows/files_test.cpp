// Directories on Windows through the system's own search and creation, drive
// D: mapped to a temporary folder.
#include "host/system/files.hpp"

#include <gtest/gtest.h>

#include <set>

#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"
#include "record/search_blocks.hpp"

namespace kv {
namespace {

class FilesTest : public ::testing::Test {
protected:
    FilesTest() {
        temp.folder("ACCOUNTS/BOOKS2024");
        temp.folder("ACCOUNTS/COMPANY.OLD");
        temp.file("ACCOUNTS/KV2WIN.INI", "x");
    }
    /// Every answer of a search: name to attribute.
    std::map<std::string, std::uint8_t> found(std::string_view pattern) {
        std::map<std::string, std::uint8_t> answers;
        if (files.startSearch(pattern) != 0) return answers;
        for (SearchAnswer answer = files.continueSearch(); answer.status == 0;
             answer = files.continueSearch())
            answers[answer.name] = answer.attribute;
        return answers;
    }

    support::TemporaryFolder temp;
    PathMapper paths{"D=" + temp.path().string(), std::nullopt};
    SystemFiles files{paths};
};

TEST_F(FilesTest, SearchesWithTheSystemsWildcardsAndAttributes) {
    const auto all = found("D:\\ACCOUNTS\\*");
    EXPECT_EQ(all.at("BOOKS2024") & kAttrDirectory, kAttrDirectory);
    EXPECT_EQ(all.at("KV2WIN.INI") & kAttrDirectory, 0);
    EXPECT_EQ(all.count("COMPANY.OLD"), 1u);
    EXPECT_EQ(found("d:/accounts/books*").size(), 1u);       // letter case and slashes as Windows takes them
    EXPECT_EQ(found("D:\\ACCOUNTS\\books2024").size(), 1u);  // no wildcard: the entry itself
    EXPECT_EQ(files.startSearch("D:\\ACCOUNTS\\NONE*"), 1);
    EXPECT_EQ(files.startSearch("D:\\MISSING\\*"), 1);
    EXPECT_EQ(files.startSearch("Q:\\*"), 2);  // a drive KV_DRIVES does not name
    EXPECT_EQ(files.startSearch("   "), 2);
    EXPECT_EQ(files.continueSearch().status, 2);  // no search active
}

TEST_F(FilesTest, StarDotFindsNamesWithoutADot) {
    if (support::underWine()) GTEST_SKIP() << support::kWineMatchesDotsWithStarDot;
    const auto folders = found("D:\\ACCOUNTS\\*.");
    EXPECT_EQ(folders.count("BOOKS2024"), 1u);
    EXPECT_EQ(folders.count("COMPANY.OLD"), 0u);
    EXPECT_EQ(folders.count("KV2WIN.INI"), 0u);
}

TEST_F(FilesTest, CreatesOneFolderWithTheSystemsStatuses) {
    EXPECT_EQ(files.makeDirectory("D:\\ACCOUNTS\\NEW"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(temp / "ACCOUNTS/NEW"));
    EXPECT_EQ(files.makeDirectory("D:\\ACCOUNTS\\new"), 183);  // exists, in another letter case
    EXPECT_EQ(files.makeDirectory("\"D:\\ACCOUNTS\\QUOTED\"  "), 0);
    EXPECT_TRUE(std::filesystem::is_directory(temp / "ACCOUNTS/QUOTED"));
    EXPECT_EQ(files.makeDirectory("\"D:\\ACCOUNTS\\X\"Y"), 123);
    EXPECT_EQ(files.makeDirectory("D:\\NO\\SUCH"), 3);
    EXPECT_EQ(files.makeDirectory("Q:\\X"), 3);
    EXPECT_EQ(files.makeDirectory(""), 3);
}

TEST_F(FilesTest, TheCurrentDirectoryInItsDrivesForm) {
    const support::CurrentDirectoryScope scope(temp / "ACCOUNTS");
    EXPECT_EQ(files.currentDirectory(), "D:\\ACCOUNTS");
}

}  // namespace
}  // namespace kv
