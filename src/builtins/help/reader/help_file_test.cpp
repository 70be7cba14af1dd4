/*
 * Compiles a small help file with chmcmd, reads it back through HelpFile, then opens damaged
 * variants of the same bytes. Most variants are the good file cut short or with one field
 * overwritten: header fields sit at fixed offsets, while compression and directory fields are
 * found by their signatures or names. The other tests cover paths that are no help file, a page
 * over the size limit, loading the chmlib functions and the wording of the notes.
 */
#include "builtins/help/reader/help_file.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "builtins/help/reader/help_note.hpp"
#include "support/help_file_compiler.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The names have no leading slash, so the tests put "/" before them to read. The sizes matter:
// page A has 39 bytes and page B 3041, which puts B above the limit of 100 that one test asks for.
const std::map<std::string, std::string> kHelpFilePages = {
    {"html/a.htm", "<html><body><p>Page A</p></body></html>"},
    {"html/b.htm", "<html><body><p>Page B, " + std::string(3000, 'b') + "</p></body></html>"},
};

std::string bytesOf(const fs::path& file) { return support::readFile(file); }

// The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
// the file is opened again. Opening it truncates, which lets one path serve every damaged case;
// binary mode keeps line-end bytes unchanged.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// A little-endian field of the file (64 bits unless told) put to `value`.
std::string withField(std::string bytes, std::size_t offset, std::uint64_t value, int width = 8) {
    // The size check drops the part of a field that lies past the end instead of writing there.
    // Lowest byte first: 0x7FFF in four bytes becomes FF 7F 00 00.
    for (int i = 0; i < width && offset + static_cast<std::size_t>(i) < bytes.size(); ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

/// Where a number of a directory entry (seven bits a byte) that starts at `at` ends.
std::size_t afterNumber(const std::string& bytes, std::size_t at) {
    while (static_cast<unsigned char>(bytes.at(at)) >= 0x80) ++at;
    // The loop stops on the first byte with its top bit clear, which is the number's last. For the
    // bytes 0x81 0x00 at position 10 it stops at 11, and 12 is returned.
    return at + 1;
}

// Each test gets its own folder and a freshly compiled file. `temp` has to be declared first,
// because the initializer of `compiled` already uses it. An empty path means that compiling
// failed, so tests that read the file assert on it first.
class HelpFileTest : public ::testing::Test {
protected:
    support::TemporaryFolder temp;
    fs::path compiled = support::compileHelpFile(temp.folder("project"), kHelpFilePages);
};

TEST_F(HelpFileTest, ReadsPagesOfACompiledFileIgnoringLetterCase) {
    ASSERT_FALSE(compiled.empty()) << "chmcmd (fp-utils) could not compile a help file";
    // Starts as the opposite of what is expected, so the check below fails if open() leaves the
    // status alone.
    HelpStatus status = HelpStatus::Damaged;
    const auto file = HelpFile::open(compiled, status);
    ASSERT_TRUE(file);
    EXPECT_EQ(status, HelpStatus::Ok);
    for (const auto& [path, content] : kHelpFilePages) {
        const HelpFileRead read = file->read("/" + path);
        EXPECT_EQ(read.status, HelpStatus::Ok) << path;
        EXPECT_EQ(read.bytes, content) << path;
    }
    EXPECT_EQ(file->read("/HTML/A.HTM").bytes, kHelpFilePages.at("html/a.htm"));
    EXPECT_EQ(file->read("/html/none.htm").status, HelpStatus::MissingPage);
    EXPECT_EQ(file->read("").status, HelpStatus::MissingPage);
    EXPECT_EQ(file->read(std::string(600, 'x')).status, HelpStatus::MissingPage);
    // The second argument replaces the default page limit for this one read.
    EXPECT_EQ(file->read("/html/b.htm", 100).status, HelpStatus::PageTooLarge);
}

/// Every damaged file either does not open, or gives each page as it was
/// or a status saying why not; the sanitizer build checks that nothing is
/// read outside the file.
TEST_F(HelpFileTest, DamagedFilesGiveAStatusNeverAWrongPage) {
    ASSERT_FALSE(compiled.empty());
    const std::string good = bytesOf(compiled);
    ASSERT_GT(good.size(), 0x100u);
    struct Case {
        const char* name;
        std::string bytes;
        bool pagesMayBeGarbled;  ///< offsets changed: a page may come back as other bytes, never from outside
    };
    // A compiled file's compression parameters and first listing chunk.
    const std::size_t control = good.find("LZXC") - 4;
    const std::size_t listing = good.find("PMGL");
    // Had the signature been missing, the subtraction above would have wrapped around; this stops
    // the test before `control` is used as an offset.
    ASSERT_NE(good.find("LZXC"), std::string::npos);
    // The listing's entry of those parameters: its name, section, start and length.
    const std::string controlName = "::DataSpace/Storage/MSCompressed/ControlData";
    const std::size_t controlEntry = good.find(controlName);
    ASSERT_NE(controlEntry, std::string::npos);
    // The inner call skips the section number and the outer one the start, which leaves the
    // position of the length. The case below overwrites only one byte there: 0x10 has its top bit
    // clear, so it is a whole number by itself.
    const std::size_t controlLength = afterNumber(good, afterNumber(good, controlEntry + controlName.size()));
    ASSERT_NE(listing, std::string::npos);
    // As long as the good file, so a check of the length alone cannot explain a refusal.
    std::string garbage(good.size(), '\x5A');
    garbage.replace(0, 4, "ITSF");
    // withField and substr work on copies, so `good` stays whole and each case carries just its
    // own damage.
    const std::vector<Case> cases = {
        {"zero-length", "", false},
        {"not a help file", "<html>page</html>", false},
        {"only the signature", "ITSF", false},
        {"signature then garbage", garbage, false},
        {"cut after the header", good.substr(0, 0x60), false},
        {"cut after a quarter", good.substr(0, good.size() / 4), false},
        {"cut in the middle", good.substr(0, good.size() / 2), false},
        {"last byte missing", good.substr(0, good.size() - 1), false},
        {"directory far beyond the end", withField(good, 0x48, 0xFFFFFFFF00ull), true},
        {"directory of a huge size", withField(good, 0x50, 0x7FFFFFFFFFFFFFFFull), true},
        {"content offset beyond the end", withField(good, 0x58, 0xFFFFFFFFFFull), true},
        {"section table beyond the end", withField(good, 0x38, 0x10000000ull), true},
        {"directory at the start of the file", withField(good, 0x48, 0), true},
        {"compression window of nothing", withField(good, control + 0x10, 0, 4), false},
        {"compression window of one byte", withField(good, control + 0x10, 1, 4), false},
        {"no window between resets", withField(good, control + 0x14, 0, 4), false},
        {"compression parameters cut short", withField(good, controlLength, 0x10, 1), false},
        {"a listing's free space larger than its chunk", withField(good, listing + 4, 0xFFFF, 4), false},
        {"a listing's names running past its chunk", withField(good, listing + 4, 0, 4), false},
        {"the index's root outside the directory", withField(good, good.find("ITSP") + 0x1C, 0x7FFF, 4),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path damaged = temp / "damaged.chm";
        writeBytes(damaged, c.bytes);
        HelpStatus status = HelpStatus::Ok;
        const auto file = HelpFile::open(damaged, status);
        // Refusing the file is a full pass, but only with Damaged; `status` began as Ok, so open()
        // must have set it.
        if (!file) {
            EXPECT_EQ(status, HelpStatus::Damaged);
            continue;
        }
        for (const auto& [path, content] : kHelpFilePages) {
            const HelpFileRead read = file->read("/" + path);
            // A status other than Ok passes for any case. Ok with different bytes passes only
            // where the damage moved offsets in the header.
            if (read.status == HelpStatus::Ok && !c.pagesMayBeGarbled) {
                EXPECT_EQ(read.bytes, content) << path;
            }
            // Holds for garbled pages too: a false length in the directory must not lift the
            // default limit.
            EXPECT_LE(read.bytes.size(), HelpFile::kDefaultPageLimit);
        }
    }
}

// Both paths fail before any content matters, and each has its own status, because helpNote words
// them differently.
TEST_F(HelpFileTest, AMissingFileOrAFolderIsNoHelpFile) {
    HelpStatus status = HelpStatus::Ok;
    EXPECT_FALSE(HelpFile::open(temp / "none.chm", status));
    EXPECT_EQ(status, HelpStatus::MissingFile);
    EXPECT_FALSE(HelpFile::open(temp.folder("folder.chm"), status));
    EXPECT_EQ(status, HelpStatus::Folder);  // said so, not "damaged"
}

TEST_F(HelpFileTest, APageOfTenMegabytesIsRefusedWithItsSize) {
    // Numbered lines: one character repeated is the slowest input of chmcmd's compressor.
    std::string big = "<html><body><p>";
    // Stops once the text has reached 10 << 20 = 10485760 bytes; the closing tags then add 18
    // more.
    for (int line = 0; big.size() < (10u << 20); ++line)
        big += "line " + std::to_string(line) + " of a large page\n";
    big += "</p></body></html>";
    const fs::path file = support::compileHelpFile(temp.folder("big"), {{"html/big.htm", big}});
    ASSERT_FALSE(file.empty());
    HelpStatus status = HelpStatus::Damaged;
    const auto help = HelpFile::open(file, status);
    ASSERT_TRUE(help);
    const HelpFileRead read = help->read("/html/big.htm");
    EXPECT_EQ(read.status, HelpStatus::PageTooLarge);
    // The size has to be reported although no bytes are returned, since the note below quotes it.
    EXPECT_EQ(read.size, big.size());
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_EQ(helpNote(read.status, "D:/PAY/kvalhp.chm", "/html/big.htm", read.size),
              "The help page /html/big.htm is too large to show (" + std::to_string(big.size()) + " bytes)");
}

// The two failing names take different paths: the first library cannot be loaded at all, while the
// second loads but lacks the functions asked for.
TEST(HelpFileChmFunctionsTest, AreLoadedFromTheInstalledLibraryAndAMissingOneGivesNone) {
    const ChmFunctions* installed = chmFunctions();
    ASSERT_NE(installed, nullptr);
    EXPECT_NE(installed->open, nullptr);
    EXPECT_EQ(chmFunctions(), installed);  // loaded once
    EXPECT_FALSE(chmFunctionsFrom("libkvshell-no-such-reader.so.0"));
    EXPECT_FALSE(chmFunctionsFrom("libc.so.6"));  // a library without chmlib's functions
}

TEST(HelpFileNoteTest, NamesTheFileAndThePage) {
    struct Case {
        HelpStatus status;
        const char* note;
    };
    // PageTooLarge is left out because its note needs a size; the test of the ten-megabyte page
    // checks it.
    const Case cases[] = {
        {HelpStatus::Ok, ""},
        {HelpStatus::MissingFile, "No help file: D:/PAY/kvalhp.chm is missing"},
        {HelpStatus::Folder, "No help file: D:/PAY/kvalhp.chm is a folder"},
        {HelpStatus::Damaged, "The help file D:/PAY/kvalhp.chm is damaged: its pages cannot be read"},
        {HelpStatus::MissingPage, "No help page /html/x.htm in D:/PAY/kvalhp.chm"},
        {HelpStatus::TooComplex, "The help page /html/x.htm has too many elements to show"},
        {HelpStatus::Unreadable, "The help page /html/x.htm cannot be read: D:/PAY/kvalhp.chm is damaged"},
        {HelpStatus::NoReader,
         "The help pages cannot be shown: the help file reader (chmlib) cannot be loaded"},
    };
    for (const Case& c : cases) EXPECT_EQ(helpNote(c.status, "D:/PAY/kvalhp.chm", "/html/x.htm"), c.note);
}

}  // namespace
}  // namespace kv
