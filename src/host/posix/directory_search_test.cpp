// The directory search on the real host, in a temporary folder.
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temporary_folder.hpp"
#include "host/system/files.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using support::TemporaryFolder;

// Holds what a test compares of one answer. The attribute is an int so that a failed expectation
// prints it as a number, where a byte would be streamed as a character.
struct Found {
    std::string name;
    int attribute;
    bool operator==(const Found&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Found& f) { return out << f.name << "/" << f.attribute; }

/// Drive D is the temporary folder's "d", UNC paths lie below its "unc".
class DirectorySearchTest : public ::testing::Test {
protected:
    // Only the mapping is built from the member initialisers; the folder ACCOUNTS on drive D is
    // made afterwards, and each test fills it before it searches.
    DirectorySearchTest() : paths("D=" + (temp.path() / "d").string(), temp.path() / "unc"), files(paths) {
        temp.folder("d/ACCOUNTS");
    }

    /// Every entry that continue requests return, until status 1.
    std::vector<Found> entries() {
        std::vector<Found> found;
        // Status 2 must leave the loop too: an inactive search answers 2 each time without moving
        // on, so waiting for status 1 alone would never end.
        for (SearchAnswer answer = files.continueSearch(); answer.status != 1;
             answer = files.continueSearch()) {
            EXPECT_EQ(answer.status, 0);
            if (answer.status != 0) break;
            found.push_back({answer.name, answer.attribute});
        }
        EXPECT_EQ(files.continueSearch().status, 1) << "status 1 again after the last";
        return found;
    }
    // A failed start does not stop here: entries() then meets status 2 at once, records a second
    // failure and returns an empty list.
    std::vector<Found> search(std::string_view pattern) {
        EXPECT_EQ(files.startSearch(pattern), 0) << pattern;
        return entries();
    }

    // The order of these three matters: paths is built from temp, and files from paths.
    // DirectorySearch keeps its mapper by reference, so a mapper must outlive the searches made
    // with it.
    TemporaryFolder temp;
    PathMapper paths;
    SystemFiles files;
};

// Neither carries the hidden bit 0x02 despite the leading dot, since attributeOf leaves these two
// names out.
const Found dot{".", 0x10}, dotDot{"..", 0x10};

TEST_F(DirectorySearchTest, ListsTheFoldersWithoutExtension) {
    for (const char* name : {"ACCOUNTS/BOOKS2023", "ACCOUNTS/books2024", "ACCOUNTS/COMPANY.OLD",
                             "ACCOUNTS/.x", "ACCOUNTS/NEW BOOKS", "ACCOUNTS/Zeta"})
        temp.folder(std::string("d/") + name);
    // Without the owner's write bit the folder gets 0x10 + 0x01 = 0x11. The mode decides, not an
    // access check, so the result is the same for the superuser.
    fs::permissions(temp.folder("d/ACCOUNTS/LOCKED"), fs::perms(0555));
    temp.file("d/ACCOUNTS/notes");
    temp.file("d/ACCOUNTS/readme.txt");

    // "*." takes names without a dot, whether folder or file: "notes" is listed, while
    // "COMPANY.OLD", ".x" and "readme.txt" are not.
    EXPECT_EQ(search("D:\\ACCOUNTS\\*."), (std::vector<Found>{dot,
                                                              dotDot,
                                                              {"BOOKS2023", 0x10},
                                                              {"books2024", 0x10},
                                                              {"LOCKED", 0x11},
                                                              {"NEW BOOKS", 0x10},
                                                              {"notes", 0x20},
                                                              {"Zeta", 0x10}}));
}

// On a POSIX host a backslash is an ordinary byte, so the first name makes one folder directly
// inside ACCOUNTS, not a path of three parts.
TEST_F(DirectorySearchTest, PassesOverNamesNoWindowsFolderCouldHold) {
    // Handed on, "A\\..\\GOOD" would name GOOD, a folder the user did not pick.
    for (const char* name :
         {"A\\..\\GOOD", "X:Y", "Q?", "STAR*", "PIPE|", "LT<", "QUOTE\"", "...", "TAB\tX", "GOOD"})
        temp.folder(std::string("d/ACCOUNTS/") + name);
    EXPECT_EQ(search("D:\\ACCOUNTS\\*"), (std::vector<Found>{dot, dotDot, {"GOOD", 0x10}}));
}

TEST_F(DirectorySearchTest, GivesEachEntryItsAttributeByte) {
    temp.folder("d/ACCOUNTS/.x");
    temp.folder("d/ACCOUNTS/COMPANY.OLD");
    fs::permissions(temp.folder("d/ACCOUNTS/LOCKED"), fs::perms(0555));
    // All three bits together: directory 0x10, hidden 0x02 and read-only 0x01 give 0x13.
    fs::permissions(temp.folder("d/ACCOUNTS/.hidden-locked"), fs::perms(0500));
    temp.file("d/ACCOUNTS/readme.txt");
    fs::permissions(temp.file("d/ACCOUNTS/fixed.txt"), fs::perms(0444));
    temp.file("d/ACCOUNTS/.profile");
    // Following the link fails with ENOENT, so attributeAt examines the link itself. That is
    // neither folder nor regular file, hence 0x04, and the entry is kept rather than taken for one
    // that vanished.
    fs::create_symlink(temp.path() / "nowhere", temp.path() / "d/ACCOUNTS/dangling");
    // The search only asks for the status of a pipe and never opens it, so it cannot block waiting
    // for a writer.
    ASSERT_EQ(::mkfifo((temp.path() / "d/ACCOUNTS/pipe").c_str(), 0644), 0);

    EXPECT_EQ(search("D:\\ACCOUNTS\\*"), (std::vector<Found>{dot,
                                                             dotDot,
                                                             {".hidden-locked", 0x13},
                                                             {".profile", 0x22},
                                                             {".x", 0x12},
                                                             {"COMPANY.OLD", 0x10},
                                                             {"dangling", 0x04},
                                                             {"fixed.txt", 0x21},
                                                             {"LOCKED", 0x11},
                                                             {"pipe", 0x04},
                                                             {"readme.txt", 0x20}}));
}

// "10" precedes "9" because bytes are compared, not numbers. "_" (0x5F) follows "Z" (0x5A) but
// would precede "a" (0x61), so "_x" at the end shows that upper case is compared. "A" and "a" tie
// there and fall back to their own bytes.
TEST_F(DirectorySearchTest, OrdersNamesIgnoringCaseThenByTheirBytes) {
    for (const char* name : {"c", "B", "a", "A", "_x", "10", "9"})
        temp.folder(std::string("d/ACCOUNTS/") + name);
    std::vector<std::string> names;
    for (const Found& f : search("D:\\ACCOUNTS\\*")) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "10", "9", "A", "a", "B", "c", "_x"}));
}

// "é" and "É" are one letter, ordered by their upper case's bytes (after
// every ASCII name); a wildcard's letters match in either case.
TEST_F(DirectorySearchTest, OrdersAndMatchesLettersBeyondAToZIgnoringCase) {
    // The literals are split after the escapes because a hex escape takes in every hex digit that
    // follows: "C" and "c" would become part of it. The "l" of the first name is no hex digit, so
    // it needs no split.
    for (const char* name : {"\xC3\xA9lan", "Zeta",
                             "\xC3\x89"
                             "CLAIR",
                             "\xC3\xA9"
                             "clair"})
        temp.folder(std::string("d/ACCOUNTS/") + name);
    std::vector<std::string> names;
    for (const Found& f : search("D:\\ACCOUNTS\\*")) names.push_back(f.name);
    // Upper-cased, both spellings of the second word are equal, so their own bytes decide: C3 89
    // comes before C3 A9. The last name follows because "L" sorts after "C".
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "Zeta",
                                               "\xC3\x89"
                                               "CLAIR",
                                               "\xC3\xA9"
                                               "clair",
                                               "\xC3\xA9lan"}));
    names.clear();
    for (const Found& f : search("D:\\ACCOUNTS\\\xC3\x89"
                                 "C*"))
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{".", "..",
                                               "\xC3\x89"
                                               "CLAIR",
                                               "\xC3\xA9"
                                               "clair"}));
}

// A name is ordered before the longer names it begins; names that agree in their
// first 16 bytes, ignoring case, are told apart by the rest.
TEST_F(DirectorySearchTest, OrdersLongNamesPrefixesAndHighBytesIgnoringCase) {
    // "PAYROLL-COMPANY-" is exactly 16 bytes, so all names beginning with it have equal sort keys
    // and only the full upper-cased names, then the names as written, can order them. "BOOK" comes
    // first of its group because its key is padded with zero bytes.
    const std::vector<std::string> expected = {".",
                                               "..",
                                               "BOOK",
                                               "Book2024",
                                               "BOOKS",
                                               "PAYROLL-COMPANY-2",
                                               "payroll-company-2024",
                                               "PAYROLL-COMPANY-2024-OLD",
                                               "Payroll-Company-2025",
                                               "PAYROLL-COMPANY-A",
                                               "payroll-company-a",
                                               "payroll-company-a\xc3\xa9",
                                               "PAYROLL-COMPANY-\xc3\x89"};
    // Created in reverse, so that a listing in order of creation would not pass. The last two
    // steps are left out because they are ".." and ".", which the host provides.
    for (auto name = expected.rbegin(); name != expected.rend() - 2; ++name)
        temp.folder("d/ACCOUNTS/" + *name);
    std::vector<std::string> names;
    for (const Found& f : search("D:\\ACCOUNTS\\*")) names.push_back(f.name);
    EXPECT_EQ(names, expected);
}

// A wildcard search that matches nothing still starts with 0, because the two dot entries are
// added before any name is matched.
TEST_F(DirectorySearchTest, StartsOnAFolderHoldingOnlyDotAndDotDot) {
    EXPECT_EQ(search("D:\\ACCOUNTS\\*."), (std::vector<Found>{dot, dotDot}));
    EXPECT_EQ(search("D:\\ACCOUNTS\\nothing*"), (std::vector<Found>{dot, dotDot}));
}

TEST_F(DirectorySearchTest, TakesAPatternWithoutItsTrailingBlanks) {
    temp.folder("d/ACCOUNTS/BOOKS2024");
    EXPECT_EQ(search("D:\\ACCOUNTS\\*.          "), (std::vector<Found>{dot, dotDot, {"BOOKS2024", 0x10}}));
}

TEST_F(DirectorySearchTest, ReadsFoldersWithABlankAndAnyLetterCase) {
    temp.folder("d/MY DATA/Books2024");
    EXPECT_EQ(search("d:/my data/*."), (std::vector<Found>{dot, dotDot, {"Books2024", 0x10}}));
    // With no separator after the colon, the drive's own folder is searched.
    EXPECT_EQ(search("D:*."), (std::vector<Found>{dot, dotDot, {"ACCOUNTS", 0x10}, {"MY DATA", 0x10}}));
}

TEST_F(DirectorySearchTest, SearchesThroughTheUncRoot) {
    temp.folder("unc/Server/Share/DATA/BOOKS2024");
    EXPECT_EQ(search("\\\\SERVER\\SHARE\\DATA\\*."), (std::vector<Found>{dot, dotDot, {"BOOKS2024", 0x10}}));
    EXPECT_EQ(files.startSearch("\\\\SERVER\\*"), 2) << "no share";
    // A mapper given no UNC root has no host folder for such a path, so the search that succeeded
    // above now answers 2.
    const PathMapper withoutRoot("D=" + temp.path().string(), std::nullopt);
    SystemFiles other(withoutRoot);
    EXPECT_EQ(other.startSearch("\\\\SERVER\\SHARE\\DATA\\*."), 2);
}

TEST_F(DirectorySearchTest, FailsOnAFolderItCannotRead) {
    // In turn: a folder that does not exist, an unmapped drive, a path climbing above the drive's
    // folder, an empty pattern, and one that is empty once its blanks are removed.
    for (std::string_view pattern : {"D:\\NOPE\\*.", "Q:\\ACCOUNTS\\*.", "D:\\..\\*.", "", "     "}) {
        EXPECT_EQ(files.startSearch(pattern), 2) << pattern;
        EXPECT_EQ(files.continueSearch().status, 2) << "no search is active after " << pattern;
    }
    temp.file("d/plain");
    // A regular file in the folder's place cannot be opened as a directory.
    EXPECT_EQ(files.startSearch("D:\\plain\\*."), 2);
}

TEST_F(DirectorySearchTest, AnswersTwoBeforeAnySearch) { EXPECT_EQ(files.continueSearch().status, 2); }

TEST_F(DirectorySearchTest, ChecksThatAPathExists) {
    temp.folder("d/ACCOUNTS/NEW BOOKS");
    temp.file("d/ACCOUNTS/notes");
    // Without a wildcard the answer is a single entry with no dot entries. Its name is taken from
    // the host path, so the host's spelling comes back: NOTES is answered as "notes".
    EXPECT_EQ(search("D:\\ACCOUNTS"), (std::vector<Found>{{"ACCOUNTS", 0x10}}));
    EXPECT_EQ(search("D:\\accounts\\new books  "), (std::vector<Found>{{"NEW BOOKS", 0x10}}));
    EXPECT_EQ(search("D:\\ACCOUNTS\\NOTES"), (std::vector<Found>{{"notes", 0x20}}));
    EXPECT_EQ(search("D:\\ACCOUNTS\\"), (std::vector<Found>{{"ACCOUNTS", 0x10}}));
    for (std::string_view missing : {"D:\\ACCOUNTS\\NO SUCH", "D:\\NO\\ACCOUNTS"}) {
        // Either failing status is accepted: 1 when the mapped path is not there, 2 when the
        // mapper yields no host path.
        EXPECT_NE(files.startSearch(missing), 0) << missing;
        EXPECT_EQ(files.continueSearch().status, 2) << missing;
    }
}

TEST_F(DirectorySearchTest, ReturnsLongNamesWhole) {
    // Well beyond the 16 bytes of the sort key, which must not shorten the name returned.
    const std::string name(60, 'L');
    temp.folder("d/ACCOUNTS/" + name);
    EXPECT_EQ(search("D:\\ACCOUNTS\\*."), (std::vector<Found>{dot, dotDot, {name, 0x10}}));
}

TEST_F(DirectorySearchTest, StartingAgainEndsTheSearchBefore) {
    temp.folder("d/ACCOUNTS/A");
    ASSERT_EQ(files.startSearch("D:\\ACCOUNTS\\*."), 0);
    EXPECT_EQ(files.continueSearch().name, ".");
    // Restarted after one entry was taken: the position and the old entries must both be cleared,
    // or "." would be missing or names would appear twice.
    ASSERT_EQ(files.startSearch("D:\\ACCOUNTS\\*."), 0);
    EXPECT_EQ(entries(), (std::vector<Found>{dot, dotDot, {"A", 0x10}}));
}

// A folder of 100,000 entries is read once and sorted once; a search that
// re-read or re-sorted per entry would not finish within the test's time.
TEST(DirectorySearch, ListsAHundredThousandEntries) {
    // In memory when the host has such a folder: creating the entries on disk is slow.
    std::error_code error;
    const TemporaryFolder temp(fs::is_directory("/dev/shm", error) ? "/dev/shm" : fs::temp_directory_path());
    const PathMapper paths("D=" + temp.path().string(), std::nullopt);
    SystemFiles files(paths);
    const fs::path folder = temp.folder("BIG");
    constexpr int count = 100000;
    for (int i = 0; i < count; ++i) {
        const int file =
            ::open((folder / ('F' + std::to_string(i))).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        ::close(file);
    }
    ASSERT_EQ(files.startSearch("D:\\big\\*"), 0);
    std::string previous;
    int returned = 0;
    for (SearchAnswer answer = files.continueSearch(); answer.status == 0; answer = files.continueSearch()) {
        if (++returned > 2) {
            // Plain comparison suits these names, which hold no lower-case letter: F1, F10, F2.
            // Being strict, it also rules out duplicates, so together with the count it shows that
            // each file came exactly once.
            EXPECT_LT(previous, answer.name);
            previous = answer.name;
        }
    }
    EXPECT_EQ(returned, count + 2);
}

TEST_F(DirectorySearchTest, ReportsTheCurrentDirectoryThroughItsDrive) {
    {
        const support::CurrentDirectoryScope scope(temp.path() / "d/ACCOUNTS");
        EXPECT_EQ(files.currentDirectory(), "D:\\ACCOUNTS");
    }
    // The temporary folder is the parent of drive D's folder, so D cannot express it and the path
    // is given from the root, as in "Z:\tmp\x" for "/tmp/x".
    const support::CurrentDirectoryScope scope(temp.path());
    std::string onZ = "Z:" + temp.path().string();
    for (char& c : onZ)
        if (c == '/') c = '\\';
    EXPECT_EQ(files.currentDirectory(), onZ) << "Z=/, the drive of last resort";
    // Here Z is mapped to the same folder as D, so it no longer stands for the root and the
    // current directory lies outside both drives.
    const PathMapper zMapped("D=" + (temp.path() / "d").string() + ";Z=" + (temp.path() / "d").string(),
                             std::nullopt);
    SystemFiles zFiles(zMapped);
    EXPECT_EQ(zFiles.currentDirectory(), std::nullopt) << "no drive holds it";
}

}  // namespace
}  // namespace kv
