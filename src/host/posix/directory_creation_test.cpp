// Directory creation: the request's quotes, and the real host in a temporary folder.
#include "host/posix/directory_creation.hpp"

#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/temporary_folder.hpp"
#include "host/system/files.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using support::TemporaryFolder;

// Blanks that pad the request or end the quoted path are dropped. An empty path and no path are
// different answers: createDirectory turns the first into pathNotFound and the second into
// invalidName.
TEST(DirectoryCreation, TakesSurroundingQuotesAsDelimiters) {
    const struct {
        std::string_view request;
        std::optional<std::string_view> path;
    } cases[] = {
        {"\"D:\\ACCOUNTS\\BOOKS2025\"          ", "D:\\ACCOUNTS\\BOOKS2025"},
        {"D:\\ACCOUNTS\\BOOKS2025   ", "D:\\ACCOUNTS\\BOOKS2025"},
        {"\"D:\\ACCOUNTS\\NEW BOOKS\"", "D:\\ACCOUNTS\\NEW BOOKS"},
        {"\"D:\\ACCOUNTS\\BOOKS20", "D:\\ACCOUNTS\\BOOKS20"},  // cut before its closing quote
        {"\"D:\\ACCOUNTS\\X  \"", "D:\\ACCOUNTS\\X"},
        {"\"\\\\SERVER\\SHARE\\DATA\\BOOKS2025\"", "\\\\SERVER\\SHARE\\DATA\\BOOKS2025"},
        {"\"\"", ""},
        {"    ", ""},
        {"\"D:\\A\"B", std::nullopt},  // text after the closing quote
    };
    for (const auto& c : cases) EXPECT_EQ(unquotedPath(c.request), c.path) << c.request;
}

/// Drive D is the temporary folder's "d", UNC paths lie below its "unc".
class DirectoryCreationTest : public ::testing::Test {
protected:
    // The members are built in the order of their declaration: paths needs the temporary folder's
    // path and files needs paths, so temp has to stay first.
    DirectoryCreationTest() : paths("D=" + (temp.path() / "d").string(), temp.path() / "unc"), files(paths) {
        temp.folder("d/ACCOUNTS/BOOKS2024");
        temp.folder("unc/Server/Share/Data");
        temp.file("d/ACCOUNTS/notes");
    }

    TemporaryFolder temp;
    PathMapper paths;
    SystemFiles files;
};

TEST_F(DirectoryCreationTest, CreatesOneFolderWithTheNameAsGiven) {
    // The new name keeps its letters as typed, while the folders above it are found in any case:
    // "d:\accounts" in the next request leads to ACCOUNTS.
    EXPECT_EQ(files.makeDirectory("\"D:\\ACCOUNTS\\Books2025\"     "), 0);
    EXPECT_EQ(files.makeDirectory("\"d:\\accounts\\NEW BOOKS\""), 0);
    // The missing closing quote is accepted, and BOOKS20 becomes a folder beside BOOKS2024, not a
    // match for it.
    EXPECT_EQ(files.makeDirectory("\"D:\\ACCOUNTS\\BOOKS20"), 0);
    EXPECT_EQ(files.makeDirectory("D:/ACCOUNTS/plain"), 0);
    EXPECT_EQ(temp.names("d/ACCOUNTS"),
              (std::vector<std::string>{"BOOKS20", "BOOKS2024", "Books2025", "NEW BOOKS", "notes", "plain"}));
    EXPECT_TRUE(fs::is_directory(temp.path() / "d/ACCOUNTS/NEW BOOKS"));
}

TEST_F(DirectoryCreationTest, FailsWhenTheFolderExistsInAnyLetterCase) {
    // The list also holds a path with a trailing separator, the drive's root and a plain file:
    // createDirectory counts whatever lstat finds as existing, not just folders.
    for (std::string_view request : {"\"D:\\ACCOUNTS\\BOOKS2024\"", "\"D:\\ACCOUNTS\\books2024\"",
                                     "\"D:\\ACCOUNTS\\\"", "\"D:\\\"", "\"D:\\ACCOUNTS\\NOTES\""})
        EXPECT_EQ(files.makeDirectory(request), 183) << request;
    EXPECT_EQ(temp.names("d/ACCOUNTS"), (std::vector<std::string>{"BOOKS2024", "notes"}));
}

TEST_F(DirectoryCreationTest, FailsWhenTheFolderExistsWithOtherLettersInAnyCase) {
    // The bytes are UTF-8 for a small e with an acute accent, and the request holds the capital
    // one, so folding a-z alone would miss the match.
    temp.folder("d/ACCOUNTS/Soci\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(files.makeDirectory("\"D:\\ACCOUNTS\\SOCI\xC3\x89T\xC3\x89\""), 183);
    EXPECT_EQ(temp.names("d/ACCOUNTS"),
              (std::vector<std::string>{"BOOKS2024", "Soci\xC3\xA9t\xC3\xA9", "notes"}));
}

TEST_F(DirectoryCreationTest, CreatesOnlyOneLevel) {
    // These fail for different reasons with one status: a folder above that is missing or is a
    // file, a drive without a mapping, a step above the drive's root, and an empty path.
    for (std::string_view request : {"\"D:\\NOPE\\BOOKS2025\"", "\"D:\\ACCOUNTS\\notes\\X\"", "\"Q:\\X\"",
                                     "\"D:\\..\\X\"", "\"\"", "   "})
        EXPECT_EQ(files.makeDirectory(request), 3) << request;
    EXPECT_FALSE(fs::exists(temp.path() / "d/NOPE"));
    // The drive's folder is "d", so a request that climbed out through ".." would have left X
    // beside it.
    EXPECT_FALSE(fs::exists(temp.path() / "X"));
}

TEST_F(DirectoryCreationTest, RefusesNamesWindowsCouldNotHold) {
    for (std::string_view request : {"\"D:\\ACCOUNTS\\A*B\"", "\"D:\\ACCOUNTS\\A:B\"",
                                     "\"D:\\ACCOUNTS\\...\"", "\"D:\\ACCOUNTS\\A\"B", "D:\\ACCOUNTS\\A\"B"})
        EXPECT_EQ(files.makeDirectory(request), 123) << request;
    EXPECT_EQ(temp.names("d/ACCOUNTS"), (std::vector<std::string>{"BOOKS2024", "notes"}));
}

TEST_F(DirectoryCreationTest, CreatesThroughTheUncRoot) {
    // The capitals of the request have to find Server/Share/Data, the spelling on disk.
    EXPECT_EQ(files.makeDirectory("\"\\\\SERVER\\SHARE\\DATA\\BOOKS2025\""), 0);
    EXPECT_TRUE(fs::is_directory(temp.path() / "unc/Server/Share/Data/BOOKS2025"));
    // Drive D is still mapped here, but without a UNC root a network path leads nowhere, which
    // counts as a path not found.
    const PathMapper withoutRoot("D=" + temp.path().string(), std::nullopt);
    EXPECT_EQ(SystemFiles(withoutRoot).makeDirectory("\"\\\\SERVER\\SHARE\\DATA\\OTHER\""), 3);
}

TEST_F(DirectoryCreationTest, ReportsAFolderItMayNotWriteTo) {
    // Read and search rights stay, so the lookup in LOCKED succeeds and it is mkdir that fails.
    fs::permissions(temp.folder("d/LOCKED"), fs::perms(0555));
    if (::geteuid() != 0) {
        EXPECT_EQ(files.makeDirectory("\"D:\\LOCKED\\X\""), 5);
        return;
    }
    // The superuser may write to every folder, but not to the kernel's.
    std::error_code error;
    if (!fs::is_directory("/sys", error)) GTEST_SKIP() << "no folder the superuser may not write to";
    // Permission bits do not stop the superuser, so a folder of the kernel's own file system
    // stands in. EACCES, EPERM and EROFS all become accessDenied, so it does not matter which one
    // mkdir gives.
    const PathMapper kernel("S=/sys", std::nullopt);
    EXPECT_EQ(SystemFiles(kernel).makeDirectory("\"S:\\kvshell-test\""), 5);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// Shells on one site create a folder at one moment, each spelling it its own
// way: one folder is made, as on Windows, and only one creation says so.
TEST(DirectoryCreationTogether, SpellingsOfOneNameMakeOneFolder) {
    // One round may pass by luck of timing; repeating it gives the threads more chances to
    // collide.
    constexpr int kRounds = 30;
    const char* const spellings[] = {"Books", "BOOKS", "books", "bOOKS", "BookS", "bOoKs"};
    for (int round = 0; round < kRounds; ++round) {
        const support::TemporaryFolder temp;
        temp.folder("d/ACCOUNTS");
        const PathMapper paths("D=" + (temp.path() / "d").string(), temp.path() / "unc");
        std::atomic<int> created{0};
        std::vector<std::thread> shells;
        for (const char* spelling : spellings)
            shells.emplace_back([&, spelling] {
                // Threads can play the part of separate shells because flock belongs to the open
                // file description, and each FolderLock opens the folder for itself. The calls
                // therefore wait for one another, and the later ones find the folder when they
                // look it up again under the lock.
                if (createDirectory(paths, std::string("\"D:\\ACCOUNTS\\") + spelling + "\"") ==
                    creation_status::created)
                    ++created;
            });
        // The count and the folder's names are final only after every thread has ended.
        for (std::thread& shell : shells) shell.join();
        EXPECT_EQ(created, 1);
        EXPECT_EQ(temp.names("d/ACCOUNTS").size(), 1u);
    }
}

}  // namespace
}  // namespace kv
