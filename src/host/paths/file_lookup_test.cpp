#include "host/paths/file_lookup.hpp"

#include <gtest/gtest.h>

#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

class FileLookup : public ::testing::Test {
protected:
    /// The look-ups that stand in for a file system that ignores letter case
    /// are tried where one folder can hold several spellings of a name.
    void SetUp() override {
        if (!support::foldersTellCaseApart()) GTEST_SKIP() << "this file system ignores letter case itself";
    }

    void touch(const std::string& name) { temp_.file(name, "x"); }

    const support::TemporaryFolder temp_;
    const fs::path folder_ = temp_.path();
};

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
    for (const Row& row : table)
        EXPECT_EQ(lowestEntryNameIgnoringCase(folder_, row.asked), row.found) << row.asked;
}

TEST_F(FileLookup, MissingFolderFindsNothing) {
    EXPECT_FALSE(lowestEntryNameIgnoringCase(folder_ / "absent", "a.so"));
    EXPECT_FALSE(existingEntryName(folder_ / "absent", "a.so"));
}

}  // namespace
}  // namespace kv
