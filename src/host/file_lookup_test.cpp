#include "host/file_lookup.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "host/fake/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

class FileLookup : public ::testing::Test {
protected:
    void touch(const std::string& name) { temp_.file(name, "x"); }

    const fake::TemporaryFolder temp_;
    const fs::path folder_ = temp_.path();
};

TEST_F(FileLookup, PrefersTheExactNameThenIgnoresCase) {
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
    for (const Row& row : table) {
        const auto found = findFileIgnoringCase(folder_, row.asked);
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
    EXPECT_FALSE(findFileIgnoringCase(folder_ / "absent", "a.so"));
    EXPECT_FALSE(lowestEntryNameIgnoringCase(folder_ / "absent", "a.so"));
}

}  // namespace
}  // namespace kv
