/*
 * Checks folderPath with a table of drives, program folders and names: the text must match over
 * its full 100 characters, padding included, and `whole` must tell whether something was cut. The
 * rows cover both quotings, a network folder without a drive, blanks inside a name and the lengths
 * around the limit.
 */
#include "shell/folders/folder_path.hpp"

#include <gtest/gtest.h>

#include "support/block_bytes.hpp"
#include "support/fake_host.hpp"

namespace kv {
namespace {

struct PathCase {
    const char* drive;
    std::string path;
    std::string name;
    Quoting quoting;
    std::string expected;  // before the padding
    bool whole;
};

class FolderPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(FolderPathTest, BuildsThePath) {
    const PathCase& c = GetParam();
    WorkingRecord record;
    record.programFolderDrive.set(c.drive);
    record.programFolderPath.set(c.path);
    // The name goes in as a blank-padded field, as the record holds it, so folderPath itself has
    // to find where the name ends.
    Text<100> name;
    name.set(c.name);
    const FolderPath path = folderPath(record, name.view(), c.quoting);
    EXPECT_EQ(std::string(path.text.view()), support::padded(c.expected, 100));
    EXPECT_EQ(path.whole, c.whole);
}

const std::string k80(80, 'P');  // a program folder text of 83 characters with drive D

// "NEW  BOOKS" ends at its pair of blanks and still counts as whole, because `whole` speaks only
// of the room in the field. With quotes the sum is 1 + 83 + 1 + 14 + 1 = 100, so 14 characters
// fit; the 15th takes the place of the closing quote and makes `whole` false.
INSTANTIATE_TEST_SUITE_P(
    Paths, FolderPathTest,
    ::testing::Values(PathCase{"D", "ACCOUNTS", "BOOKS2025", Quoting::Plain, "D:\\ACCOUNTS\\BOOKS2025", true},
                      PathCase{"D", "ACCOUNTS", "BOOKS2025", Quoting::Quoted, "\"D:\\ACCOUNTS\\BOOKS2025\"",
                               true},
                      PathCase{" ", "\\\\SERVER\\SHARE\\DATA", "BOOKS2025", Quoting::Quoted,
                               "\"\\\\SERVER\\SHARE\\DATA\\BOOKS2025\"", true},
                      PathCase{"D", "ACCOUNTS", "NEW BOOKS", Quoting::Plain, "D:\\ACCOUNTS\\NEW BOOKS", true},
                      PathCase{"D", "ACCOUNTS", "NEW  BOOKS", Quoting::Plain, "D:\\ACCOUNTS\\NEW", true},
                      PathCase{"D", "ACCOUNTS", "", Quoting::Quoted, "\"D:\\ACCOUNTS\\\"", true},
                      // 83 + "\" + 16 = 100 fits; the quoted form has no room left for its closing quote.
                      PathCase{"D", k80, std::string(16, 'N'), Quoting::Plain,
                               "D:\\" + k80 + "\\" + std::string(16, 'N'), true},
                      PathCase{"D", k80, std::string(14, 'N'), Quoting::Quoted,
                               "\"D:\\" + k80 + "\\" + std::string(14, 'N') + "\"", true},
                      PathCase{"D", k80, std::string(15, 'N'), Quoting::Quoted,
                               "\"D:\\" + k80 + "\\" + std::string(15, 'N'), false},
                      PathCase{"D", k80, std::string(20, 'N'), Quoting::Plain,
                               "D:\\" + k80 + "\\" + std::string(16, 'N'), false},
                      PathCase{"D", k80, std::string(20, 'N'), Quoting::Quoted,
                               "\"D:\\" + k80 + "\\" + std::string(15, 'N'), false}));

}  // namespace
}  // namespace kv
