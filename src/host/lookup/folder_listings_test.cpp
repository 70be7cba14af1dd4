#include "host/lookup/folder_listings.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

#include "host/paths/ascii_case.hpp"
#include "support/folder_time.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

/// A time-stamp well before any test: the folder was installed long ago.
constexpr std::int64_t kLongAgo = 1'000'000'000'000'000'000;  // 2001

/// The folder's modification time now.
std::int64_t modifiedOf(const fs::path& folder) {
    return folderStamp(folder).value_or(FolderStamp{}).modifiedNs;
}

// Setting the time is itself a change of the folder: its status change time moves, so the stamp
// differs even when the old modification time is put back.
void setModified(const fs::path& folder, std::int64_t nanoseconds) {
    EXPECT_TRUE(support::setFolderModified(folder, nanoseconds)) << folder;
}

class FolderListingsTest : public ::testing::Test {
protected:
    void touch(const std::string& name) const { temp_.file("programs/" + name, "x"); }
    void installedLongAgo() const { setModified(folder_, kLongAgo); }
    /// A new process's lookups, sharing the lookup cache with the earlier ones.
    FolderListings start() const { return FolderListings(LookupCache(cacheFolder_)); }
    /// The files in the cache folder.
    std::vector<fs::path> cacheFiles() const {
        std::vector<fs::path> files;
        for (const std::string& name : temp_.names("cache")) files.push_back(cacheFolder_ / name);
        return files;
    }

    // Declared first because the two paths below are initialized from it, in order of declaration.
    const support::TemporaryFolder temp_;
    const fs::path folder_ = temp_.folder("programs");
    fs::path cacheFolder_ = temp_ / "cache";
};

/// Look-ups of names spelled otherwise than their files: they need a folder
/// that can hold several spellings of a name.
class FolderListingsCaseVariants : public FolderListingsTest {
protected:
    // A skip in SetUp also keeps the test's body from running.
    void SetUp() override {
        if (!support::foldersTellCaseApart()) GTEST_SKIP() << "this file system ignores letter case itself";
    }
};

TEST_F(FolderListingsCaseVariants, AProgramFileIsTheExactNameElseTheLowestSpelling) {
    touch("Counter.so");
    touch("counter.SO");
    touch("COUNTER.so");
    touch("m\xC3\xBCller.so");
    fs::create_directory(folder_ / "menu.so");
    struct Row {
        std::string asked;
        std::optional<std::string> found;
    };
    const Row table[] = {
        {"counter.SO", "counter.SO"},              // exact
        {"counter.so", "COUNTER.so"},              // lowest of the case-insensitive matches
        {"M\xC3\x9CLLER.SO", "m\xC3\xBCller.so"},  // letters beyond a-z ignore case as well
        {"MULLER.SO", std::nullopt},
        {"menu.so", std::nullopt},  // a folder is not a program file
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
    EXPECT_EQ(listings.spellings(folder_, "MENU.SO"), std::vector<std::string>{"menu.so"});
    EXPECT_FALSE(listings.findFile(folder_ / "absent", "a.so"));
}

TEST_F(FolderListingsCaseVariants, AListingIsReadOnceWhileTheFolderStaysTheSame) {
    touch("module1.so");
    installedLongAgo();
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

TEST_F(FolderListingsCaseVariants, ALaterStartAnswersFromTheCacheWithoutReadingTheFolder) {
    for (const char* name : {"module1.so", "Counter.so", "counter.SO", "MENU.so", "KV2WIN.INI"}) touch(name);
    fs::create_directory(folder_ / "menu.so");
    installedLongAgo();
    struct Row {
        std::string asked;
        std::optional<std::string> found;
    };
    const Row table[] = {
        {"module1.dll", std::nullopt},  // a library name not there: the .so is looked for next
        {"MODULE1.SO", "module1.so"},  {"COUNTER.SO", "Counter.so"},  // two spellings: the lowest
        {"counter.SO", "counter.SO"},  // the exact one, though its answer is kept
        {"menu.so", "MENU.so"},        // the exact name is a folder
        {"spare1.so", std::nullopt},   {"kv2win.ini", "KV2WIN.INI"},
    };
    for (const bool cached : {false, true}) {
        FolderListings listings = start();
        for (const Row& row : table) {
            const auto found = listings.findFile(folder_, row.asked);
            EXPECT_EQ(found, row.found ? std::optional(folder_ / *row.found) : std::nullopt) << row.asked;
        }
        EXPECT_EQ(listings.spellings(folder_, "counter.so"),
                  (std::vector<std::string>{"Counter.so", "counter.SO"}));
        EXPECT_EQ(listings.reads(), cached ? 0u : 1u) << (cached ? "the second start" : "the first start");
    }
}

TEST_F(FolderListingsCaseVariants, AProgramInstalledAfterAStartIsFoundByTheNext) {
    touch("other.so");
    installedLongAgo();
    struct Row {
        const char* how;
        bool timeSetBack;  ///< as an unpacked archive sets its folders' times
    };
    const Row table[] = {{"the folder's time moves on", false}, {"the folder's time set back", true}};
    for (const Row& row : table) {
        const std::int64_t before = modifiedOf(folder_);
        EXPECT_FALSE(start().findFile(folder_, "PAYROLL.so")) << row.how;
        touch("payroll.so");
        if (row.timeSetBack) setModified(folder_, before);
        EXPECT_EQ(start().findFile(folder_, "PAYROLL.so"), folder_ / "payroll.so") << row.how;
        fs::remove(folder_ / "payroll.so");
        installedLongAgo();
    }
}

TEST_F(FolderListingsCaseVariants, AProgramInstalledInTheSameTickAsTheLastReadIsFound) {
    touch("other.so");  // the folder changed just now
    FolderListings first = start();
    EXPECT_FALSE(first.findFile(folder_, "PAYROLL.so"));
    const std::int64_t tick = modifiedOf(folder_);
    touch("payroll.so");
    setModified(folder_, tick);  // the tick did not move: the folder's time is the same
    EXPECT_EQ(first.findFile(folder_, "PAYROLL.so"), folder_ / "payroll.so");
    EXPECT_EQ(start().findFile(folder_, "PAYROLL.so"), folder_ / "payroll.so");
}

TEST_F(FolderListingsTest, AnAnswerFromAListingReadJustAfterAChangeIsNotKept) {
    touch("module1.so");
    struct Row {
        bool changedLongAgo;
        std::size_t readsOfTheNextStart;
    };
    for (const Row row : {Row{true, 0}, Row{false, 1}}) {
        // With the time set to now, adding two seconds passes the clock, so the first start saves
        // nothing and the next must read. This row relies on that first start coming within two
        // seconds.
        setModified(folder_, row.changedLongAgo ? kLongAgo : wallClockNanoseconds());
        EXPECT_FALSE(start().findFile(folder_, "spare1.so"));
        FolderListings next = start();
        EXPECT_FALSE(next.findFile(folder_, "spare1.so"));
        EXPECT_EQ(next.reads(), row.readsOfTheNextStart) << (row.changedLongAgo ? "long ago" : "just now");
    }
}

TEST_F(FolderListingsTest, ACorruptOrForeignCacheFileIsIgnored) {
    touch("module1.so");
    installedLongAgo();
    const fs::path other = temp_.folder("others");
    // Without an old time this folder's answer would not be saved, and there would be no foreign
    // record to copy.
    setModified(other, kLongAgo);
    EXPECT_FALSE(start().findFile(other, "module1.dll"));  // another folder's record
    const std::vector<fs::path> before = cacheFiles();
    /// A start's lookups, right whatever the cache holds; how many times it read the folder.
    const auto lookUp = [this] {
        FolderListings listings = start();
        EXPECT_FALSE(listings.findFile(folder_, "module1.dll"));
        EXPECT_FALSE(listings.findFile(folder_, "spare1.so"));
        EXPECT_EQ(listings.findFile(folder_, "module1.so"), folder_ / "module1.so");
        return listings.reads();
    };
    // Saves two answers, for module1.dll and spare1.so; module1.so is found by its exact name and
    // adds none.
    lookUp();
    const std::vector<fs::path> after = cacheFiles();
    // These stop the test when they fail, as the indexing below needs one earlier file and two
    // later ones.
    ASSERT_EQ(before.size(), 1u);
    ASSERT_EQ(after.size(), 2u);
    const fs::path ours = after[0] == before[0] ? after[1] : after[0];
    const std::string record = support::readFile(ours);

    std::string changed = record;
    // Flipping one bit changes the byte but keeps the record's length, so the size cannot give the
    // damage away.
    changed[changed.size() / 2] ^= 0x20;
    struct Row {
        const char* what;
        std::string text;
    };
    const Row table[] = {
        {"empty", ""},
        {"not a record", "MODULE1.DLL=module1.dll\n"},
        {"cut short", record.substr(0, record.size() - 3)},
        {"one byte changed", changed},
        {"another folder's record", support::readFile(before[0])},
    };
    for (const Row& row : table) {
        // The temporary stream closes the file at the end of this statement, before the look-ups
        // open it. Writing it leaves the programs folder's stamp alone, so the read that follows
        // is due to the record.
        std::ofstream(ours, std::ios::binary | std::ios::trunc) << row.text;
        EXPECT_EQ(lookUp(), 1u) << row.what;
        EXPECT_EQ(support::readFile(ours), record) << row.what << ": written anew";
    }
    // The record written anew by the last row is used, which shows that the reads above came from
    // the bad contents.
    EXPECT_EQ(lookUp(), 0u);
}

// Shells on a terminal server share one cache folder and start at the same
// moment: each saves its records while others read them. Every answer is
// right, and what stays in the folder is whole records only.
TEST_F(FolderListingsTest, ShellsStartingTogetherOnOneCacheAreNeverAnsweredWrong) {
    touch("module1.so");
    touch("module2.so");
    constexpr int kShells = 8;
    constexpr int kStarts = 40;
    // A file system that ignores letter case answers the name as asked.
    const auto finds = [](const std::optional<fs::path>& found, const fs::path& file) {
        return found && equalIgnoringCase(found->string(), file.string());
    };
    std::atomic<int> wrong{0};
    std::vector<std::thread> shells;
    for (int shell = 0; shell < kShells; ++shell)
        shells.emplace_back([&, shell] {
            for (int run = 0; run < kStarts; ++run) {
                // Half the shells find the folder changed now and then, as after an installation.
                if (shell % 2 == 0 && run % 10 == 0) setModified(folder_, kLongAgo + shell * 1000 + run);
                FolderListings listings = start();
                if (!finds(listings.findFile(folder_, "MODULE1.so"), folder_ / "module1.so") ||
                    !finds(listings.findFile(folder_, "module2.SO"), folder_ / "module2.so") ||
                    listings.findFile(folder_, "spare1.so"))
                    ++wrong;
            }
        });
    for (std::thread& shell : shells) shell.join();
    EXPECT_EQ(wrong, 0);
    installedLongAgo();
    for (int i = 0; i < 2; ++i) start().findFile(folder_, "MODULE1.so");
    FolderListings last = start();
    EXPECT_TRUE(finds(last.findFile(folder_, "MODULE1.so"), folder_ / "module1.so"));
    if (support::foldersTellCaseApart()) {
        EXPECT_EQ(last.reads(), 0u) << "the record that stays is whole";
    }
    for (const fs::path& file : cacheFiles())
        EXPECT_NE(file.filename().string().front(), '.') << "a temporary file left: " << file;
}

TEST_F(FolderListingsTest, AnUnwritableCacheFolderLeavesTheAnswersRight) {
    touch("module1.so");
    installedLongAgo();
    temp_.file("plain", "a file, not a folder");
    // No folder can be created below a plain file. The path is changed before start() is called,
    // as each start takes it from the member.
    cacheFolder_ = temp_ / "plain" / "cache";
    for (int i = 0; i < 2; ++i) {
        FolderListings listings = start();
        EXPECT_FALSE(listings.findFile(folder_, "module1.dll"));
        EXPECT_FALSE(listings.findFile(folder_, "spare1.so"));
        EXPECT_EQ(listings.findFile(folder_, "module1.so"), folder_ / "module1.so");
        // One read serves both misses from memory, but nothing reaches the second start, which
        // reads once itself.
        EXPECT_EQ(listings.reads(), 1u);
    }
}

}  // namespace
}  // namespace kv
