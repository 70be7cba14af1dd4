/*
 * Calls the locator on a block filled with known bytes and compares the folder field in full,
 * padding included. The cases go from no folder through host and Windows folders to one that just
 * fits and one that does not.
 */
#include "builtins/services/settings_file/settings_locator.hpp"

#include <gtest/gtest.h>

#include "host/system/platform.hpp"

#include "support/block_bytes.hpp"
#include "support/settings_fixture.hpp"

namespace kv {
namespace {

// Wraps one call so that the tests only state a directory and the 100 bytes expected. Each call
// gets a fresh block, so nothing carries over from the one before.
class SettingsLocatorTest : public support::SettingsFixture {
protected:
    /// The 102-byte block after the call: bytes 0-1 as given, the folder from 2.
    std::string locate(const std::optional<std::string>& iniDirectory) {
        variables.iniDirectory = iniDirectory;
        SettingsLocatorBlock block;
        // Filling with z makes a byte the program failed to write stand out from the blanks
        // expected.
        fillBlock(block, 'z');
        // The lead bytes get a value of their own, so that the check after the call would notice a
        // write to them.
        block.lead.fill('\x07');
        void* blocks[] = {&block};
        EXPECT_EQ(makeSettingsLocator(context)->call(blocks), 0);
        EXPECT_EQ(rawView(block).substr(0, 2), "\x07\x07");
        return std::string(rawView(block).substr(2));
    }
};

TEST_F(SettingsLocatorTest, UnsetAnswersBlanks) {
    EXPECT_EQ(locate(std::nullopt), support::padded("", 100));
    EXPECT_EQ(locate(""), support::padded("", 100));
}

TEST_F(SettingsLocatorTest, HostFolderAnswersItsWindowsForm) {
    if (platform::kWindowsPathsAreNative)
        GTEST_SKIP() << "a host folder is a Windows folder here: answered as given";
    EXPECT_EQ(locate((folder.path() / "etc" / "pay").string()), support::padded("D:\\etc\\pay", 100));
    // The mapped folder itself is the drive's root and keeps its backslash: "D:\", not "D:".
    EXPECT_EQ(locate(folder.path().string()), support::padded("D:\\", 100));
}

TEST_F(SettingsLocatorTest, HostFolderOutsideTheMappedDrivesAnswersThroughZ) {
    if (platform::kWindowsPathsAreNative)
        GTEST_SKIP() << "a host folder is a Windows folder here: answered as given";
    EXPECT_EQ(locate("/somewhere/else"), support::padded("Z:\\somewhere\\else", 100));
}

TEST_F(SettingsLocatorTest, WindowsFolderAnswersAsGiven) {
    EXPECT_EQ(locate("E:\\APPS\\PAY"), support::padded("E:\\APPS\\PAY", 100));
    EXPECT_EQ(locate("\\\\SERVER\\SHARE\\PAY"), support::padded("\\\\SERVER\\SHARE\\PAY", 100));
}

TEST_F(SettingsLocatorTest, FolderLongerThanTheFieldAnswersBlanks) {
    // Three characters and 98 make 101, one more than the field holds, so blanks are answered, not
    // a cut name.
    EXPECT_EQ(locate("E:\\" + std::string(98, 'A')), support::padded("", 100));
    // Three and 97 make exactly 100: the field is full, with no padding.
    EXPECT_EQ(locate("E:\\" + std::string(97, 'A')), "E:\\" + std::string(97, 'A'));
}

}  // namespace
}  // namespace kv
