#include "host/file_lookup.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace kv {
namespace {

namespace fs = std::filesystem;

class FileLookup : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kv-lookup-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }
    void touch(const std::string& name) { std::ofstream(folder_ / name) << "x"; }

    fs::path folder_;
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

TEST_F(FileLookup, MissingFolderFindsNothing) {
    EXPECT_FALSE(findFileIgnoringCase(folder_ / "absent", "a.so"));
}

}  // namespace
}  // namespace kv
