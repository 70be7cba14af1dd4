#include "host/system/folder_entries.hpp"

#include <gtest/gtest.h>

#include "support/folder_time.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

/// A folder's stamp on the real file system says which folder it is and
/// whether its entries may have changed; the volume it lies on is asked
/// once per folder, the rest at every look.
TEST(FolderEntriesStamps, SayWhichFolderItIsAndWhenItsEntriesChanged) {
    const support::TemporaryFolder temp;
    const fs::path programs = temp.folder("programs");
    const fs::path other = temp.folder("other");

    const std::optional<FolderStamp> first = folderStamp(programs);
    ASSERT_TRUE(first);
    EXPECT_EQ(folderStamp(programs), first) << "nothing changed in between";
    const std::optional<FolderStamp> beside = folderStamp(other);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->device, first->device) << "one volume";
    EXPECT_NE(beside->inode, first->inode) << "two folders";

    temp.file("programs/added.dll", "x");
    const std::optional<FolderStamp> afterAdding = folderStamp(programs);
    ASSERT_TRUE(afterAdding);
    EXPECT_NE(afterAdding->changedNs, first->changedNs) << "an entry added";
}

TEST(FolderEntriesStamps, AFolderMadeAgainAtThePathIsAnotherEvenWithTheOldTimeSet) {
    const support::TemporaryFolder temp;
    const fs::path programs = temp.folder("programs");
    const fs::path keepsTheNumberTaken = temp.folder("keeps-the-number-taken");
    const std::optional<FolderStamp> before = folderStamp(programs);
    ASSERT_TRUE(before);
    fs::remove(programs);
    fs::rename(keepsTheNumberTaken, programs);  // another folder, now at the same path
    ASSERT_TRUE(support::setFolderModified(programs, before->modifiedNs));
    const std::optional<FolderStamp> after = folderStamp(programs);
    ASSERT_TRUE(after);
    EXPECT_NE(after->inode, before->inode);
    EXPECT_NE(after, before);
}

TEST(FolderEntriesStamps, AFileOrNothingHasNone) {
    const support::TemporaryFolder temp;
    temp.file("settings.ini", "x");
    EXPECT_FALSE(folderStamp(temp / "settings.ini"));
    EXPECT_FALSE(folderStamp(temp / "missing"));
}

}  // namespace
}  // namespace kv
