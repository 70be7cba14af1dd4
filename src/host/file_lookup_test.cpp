#include "host/file_lookup.hpp"
#include "host/folder_listings.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "host/fake/system_traits.hpp"
#include "host/fake/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

class FileLookup : public ::testing::Test {
protected:
    /// The look-ups that stand in for a file system that ignores letter case
    /// are tried where one folder can hold several spellings of a name.
    void SetUp() override {
        if (!fake::foldersTellCaseApart()) GTEST_SKIP() << "this file system ignores letter case itself";
    }

    void touch(const std::string& name) { temp_.file(name, "x"); }

    const fake::TemporaryFolder temp_;
    const fs::path folder_ = temp_.path();
};

TEST_F(FileLookup, AProgramFileIsTheExactNameElseTheLowestSpelling) {
    touch("Counter.so");
    touch("counter.SO");
    touch("COUNTER.so");
    fs::create_directory(folder_ / "menu.so");
    struct Row {
        std::string asked;
        std::optional<std::string> found;
    };
    const Row table[] = {
        {"counter.SO", "counter.SO"},  // exact
        {"counter.so", "COUNTER.so"},  // lowest of the case-insensitive matches
        {"menu.so", std::nullopt},     // a folder is not a program file
        {"missing.so", std::nullopt},
        {"", std::nullopt},
        {"../x.so", std::nullopt},
        {std::string("Counter.so\0x", 12), std::nullopt},
    };
    FolderListings listings;
    for (const Row& row : table) {
        const auto found = listings.findFile(folder_, row.asked);
        if (row.found)
            EXPECT_EQ(found, folder_ / *row.found) << row.asked;
        else
            EXPECT_FALSE(found) << row.asked;
    }
}

TEST_F(FileLookup, LowestSpellingWinsOverTheExactName) {
    touch("kv2win.ini");
    touch("KV2WIN.INI");
    touch("Kv2Win.ini");
    fs::create_directory(folder_ / "DATA");
    fs::create_directory(folder_ / "data");
    struct Row {
        std::string asked;
        std::optional<std::string> found;
    };
    const Row table[] = {
        {"kv2win.ini", "KV2WIN.INI"},  // the exact name is not preferred
        {"KV2WIN.INI", "KV2WIN.INI"},
        {"kV2wIN.Ini", "KV2WIN.INI"},
        {"data", "DATA"},  // a folder is an entry too
        {"missing.ini", std::nullopt},
        {"kv2win.in", std::nullopt},
    };
    for (const Row& row : table) EXPECT_EQ(lowestEntryNameIgnoringCase(folder_, row.asked), row.found) << row.asked;
}

TEST_F(FileLookup, MissingFolderFindsNothing) {
    EXPECT_FALSE(FolderListings().findFile(folder_ / "absent", "a.so"));
    EXPECT_FALSE(lowestEntryNameIgnoringCase(folder_ / "absent", "a.so"));
}

/// Sets a folder's modification time, as a time-stamp tick that did not move would leave it.
void setModified(const fs::path& folder, fs::file_time_type when) { fs::last_write_time(folder, when); }

fs::file_time_type modifiedOf(const fs::path& folder) { return fs::last_write_time(folder); }

TEST_F(FileLookup, AListingIsReadOnceWhileTheFolderStaysTheSame) {
    touch("module1.so");
    setModified(folder_, modifiedOf(folder_) - std::chrono::hours(24));  // changed long ago
    FolderListings listings;
    EXPECT_FALSE(listings.findFile(folder_, "module1.dll"));
    EXPECT_FALSE(listings.findFile(folder_, "KVAL1.lbr"));
    EXPECT_EQ(listings.findFile(folder_, "MODULE1.SO"), folder_ / "module1.so");
    EXPECT_EQ(listings.findFile(folder_, "module1.so"), folder_ / "module1.so");  // exact: no listing needed
    EXPECT_EQ(listings.reads(), 1u);
    touch("kval1.lbr");  // the folder's time moves on: read again
    EXPECT_EQ(listings.findFile(folder_, "KVAL1.lbr"), folder_ / "kval1.lbr");
    EXPECT_EQ(listings.reads(), 2u);
}

TEST_F(FileLookup, AProgramInstalledInTheSameTickAsTheLastReadIsFound) {
    FolderListings listings;
    touch("other.so");
    EXPECT_FALSE(listings.findFile(folder_, "PAYROLL.so"));
    const fs::file_time_type tick = modifiedOf(folder_);
    touch("payroll.so");
    setModified(folder_, tick);  // the tick did not move: the folder's time is the same
    EXPECT_EQ(listings.findFile(folder_, "PAYROLL.so"), folder_ / "payroll.so");
}

}  // namespace
}  // namespace kv
