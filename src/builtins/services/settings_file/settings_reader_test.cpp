/*
 * Runs the reader against real files in a temporary folder and checks the two blocks byte for
 * byte. A table covers the contents and names of the file; separate tests cover what it cannot
 * express, such as subfolders, unmapped drives, a directory under the file's name and several
 * spellings side by side.
 */
#include "builtins/services/settings_file/settings_reader.hpp"

#include <gtest/gtest.h>

#include "support/block_bytes.hpp"
#include "support/system_traits.hpp"
#include "support/utf16_text.hpp"

#include <filesystem>

#include "support/settings_fixture.hpp"

namespace kv {
namespace {

class SettingsReaderTest : public support::SettingsFixture {};

// One row of the table: what lies on disk, what the block asks for, and what should come back. The
// two names are kept apart so that a row can let them differ in case or altogether.
struct ReadCase {
    const char* name;
    const char* diskName;   // file on disk; "" for none
    const char* blockName;  // file name in the settings file block
    std::string content;
    char status;
    std::string value;  // expected at offset 75 when found
};

class SettingsReaderTable : public SettingsReaderTest, public ::testing::WithParamInterface<ReadCase> {};

// Takes images of both blocks after preparing them and before the call, so that the comparison
// afterwards covers every byte, not just the fields of interest.
TEST_P(SettingsReaderTable, ReadsTheFirstOccurrenceOfTheKey) {
    const ReadCase& c = GetParam();
    // An empty disk name leaves the folder without a file, which is the MissingFile row. The file
    // has to exist before the call, as the folder lookup keeps its answers.
    if (*c.diskName) folder.file(c.diskName, c.content);
    prepare(c.blockName);
    const std::string requestBefore = support::image(request);
    const std::string fileBefore = support::image(file);

    // Holds for the rows that find nothing as well: a missing file or key is not a failed call.
    EXPECT_EQ(call(*makeSettingsReader(context)), 0);

    EXPECT_EQ(status(), c.status);
    if (c.status == '1') {
        EXPECT_EQ(value(), support::padded(c.value, 60));
        // Only the value and the status change.
        std::string expected = requestBefore;
        // The value takes bytes 75 to 134 of the request, padded with blanks to 60; the rest must
        // match the earlier image.
        expected.replace(75, 60, support::padded(c.value, 60));
        EXPECT_EQ(support::image(request), expected);
        // The status is the file block's first byte, so the comparison starts at the second.
        EXPECT_EQ(support::image(file).substr(1), fileBefore.substr(1));
    } else {
        // When nothing is found, the request must keep even its old value field: no blanks are
        // written over it.
        EXPECT_EQ(support::image(request), requestBefore);
        EXPECT_EQ(support::image(file), fileBefore);
    }
}

// Ten characters more than the value field holds, for the row that expects the first 60.
const std::string kLong(70, 'x');

// The rows expecting '0' fail at different steps: MissingFile and OtherFileOnly find no file,
// PathInFileName is refused for its backslash before any lookup, and NoSuchKey, EmptyFile and the
// repeated section read the file without finding the key. EmptyValue expects '1' with a blank
// field, since the key is there. The NulByte text is given its length: 6 + 18 + 6 = 30 bytes. The
// last argument names each test after its row; GoogleTest takes only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReaderTable,
    ::testing::Values(
        ReadCase{"BeforeAnySection", "KV2WIN.INI", "KV2WIN.INI", "Payroll-Path=D:\\DATA\\PAY\n[Other]\nx=1\n",
                 '1', "D:\\DATA\\PAY"},
        ReadCase{"InsideASection", "KV2WIN.INI", "KV2WIN.INI",
                 "; paths\n[Paths]\nPayroll-Path=E:\\APPS\\PAY\n", '1', "E:\\APPS\\PAY"},
        ReadCase{"FirstSectionWins", "KV2WIN.INI", "KV2WIN.INI",
                 "[A]\nPayroll-Path=D:\\ONE\n[B]\nPayroll-Path=D:\\TWO\n", '1', "D:\\ONE"},
        ReadCase{"BeforeSectionsWins", "KV2WIN.INI", "KV2WIN.INI",
                 "x=1\nPayroll-Path=D:\\TOP\n[A]\nPayroll-Path=D:\\IN\n", '1', "D:\\TOP"},
        ReadCase{"FirstInSectionWins", "KV2WIN.INI", "KV2WIN.INI",
                 "[A]\nPayroll-Path=D:\\ONE\nother=2\nPayroll-Path=D:\\TWO\n", '1', "D:\\ONE"},
        ReadCase{"KeyIgnoresCase", "KV2WIN.INI", "KV2WIN.INI", "PAYROLL-PATH=D:\\UP\n", '1', "D:\\UP"},
        ReadCase{"BlanksAroundValue", "KV2WIN.INI", "KV2WIN.INI", "Payroll-Path =  D:\\X  \n", '1', "D:\\X"},
        ReadCase{"LowerCaseFileOnDisk", "kv2win.ini", "KV2WIN.INI", "Payroll-Path=D:\\LOW\n", '1', "D:\\LOW"},
        ReadCase{"LowerCaseNameInBlock", "KV2WIN.INI", "kv2win.ini", "Payroll-Path=D:\\UP\n", '1', "D:\\UP"},
        ReadCase{"BlankNameMeansDefault", "KV2WIN.INI", "", "Payroll-Path=D:\\DEF\n", '1', "D:\\DEF"},
        ReadCase{"OtherFileName", "SITE.INI", "site.ini", "Payroll-Path=D:\\SITE\n", '1', "D:\\SITE"},
        ReadCase{"CrlfAndSignature", "KV2WIN.INI", "KV2WIN.INI", "\xEF\xBB\xBFPayroll-Path=D:\\CR\r\nx=1\r\n",
                 '1', "D:\\CR"},
        ReadCase{"ValueOver60IsCut", "KV2WIN.INI", "KV2WIN.INI", "Payroll-Path=" + kLong + "\n", '1',
                 kLong.substr(0, 60)},
        ReadCase{"EmptyValue", "KV2WIN.INI", "KV2WIN.INI", "Payroll-Path=\n", '1', ""},
        ReadCase{"MissingFile", "", "KV2WIN.INI", "", '0', ""},
        ReadCase{"OtherFileOnly", "OTHER.INI", "KV2WIN.INI", "Payroll-Path=D:\\X\n", '0', ""},
        ReadCase{"NoSuchKey", "KV2WIN.INI", "KV2WIN.INI", "[Paths]\nData-Path=D:\\X\n", '0', ""},
        ReadCase{"EmptyFile", "KV2WIN.INI", "KV2WIN.INI", "", '0', ""},
        ReadCase{"StrayLine", "KV2WIN.INI", "KV2WIN.INI", "not a setting\nPayroll-Path=D:\\X\n", '1',
                 "D:\\X"},
        ReadCase{"UnclosedSection", "KV2WIN.INI", "KV2WIN.INI", "[Paths\nPayroll-Path=D:\\X\n", '1', "D:\\X"},
        ReadCase{"NulByte", "KV2WIN.INI", "KV2WIN.INI",
                 std::string("\0junk\nPayroll-Path=D:\\X\n\0junk\n", 30), '1', "D:\\X"},
        ReadCase{"RepeatedSectionsSecondPartUnseen", "KV2WIN.INI", "KV2WIN.INI",
                 "[S]\nx=1\n[s]\nPayroll-Path=D:\\TWO\n", '0', ""},
        ReadCase{"VerticalTabsAndFormFeeds", "KV2WIN.INI", "KV2WIN.INI",
                 "\vPayroll-Path\f=\v\fD:\\DATA\v\r\n", '1', "D:\\DATA"},
        ReadCase{"Utf16le", "KV2WIN.INI", "KV2WIN.INI",
                 support::utf16leFile("; site\r\n[Paths]\r\nPayroll-Path=D:\\WIDE\r\n"), '1', "D:\\WIDE"},
        ReadCase{"PathInFileName", "KV2WIN.INI", "..\\KV2WIN.INI", "Payroll-Path=D:\\X\n", '0', ""}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsReaderTest, FolderOfTheBlockIsMappedThroughItsDrive) {
    // The folders on disk are spelled Apps and Pay, while the block asks for APPS and PAY with
    // blanks behind: the drive mapping must disregard the case, and the blanks must be trimmed
    // first.
    std::filesystem::create_directories(folder.path() / "Apps" / "Pay");
    folder.file("Apps/Pay/kv2win.ini", "Payroll-Path=E:\\FOUND\n");
    prepare("KV2WIN.INI", "D:\\APPS\\PAY                ");
    call(*makeSettingsReader(context));
    EXPECT_EQ(status(), '1');
    EXPECT_EQ(value(), support::padded("E:\\FOUND", 60));
}

TEST_F(SettingsReaderTest, UnmappedDriveDeliversNothing) {
    // The file exists with the right key in the folder behind D:, so only the unmapped Q: can
    // explain the '0'.
    folder.file("KV2WIN.INI", "Payroll-Path=D:\\X\n");
    prepare("KV2WIN.INI", "Q:\\");
    call(*makeSettingsReader(context));
    EXPECT_EQ(status(), '0');
}

TEST_F(SettingsReaderTest, DirectoryInPlaceOfTheFileDeliversNothing) {
    // The name lookup may well find this entry; it is the reading that must report it as
    // unreadable.
    std::filesystem::create_directory(folder.path() / "KV2WIN.INI");
    prepare("KV2WIN.INI");
    call(*makeSettingsReader(context));
    EXPECT_EQ(status(), '0');
}

TEST_F(SettingsReaderTest, NamesDifferingInCaseAllFindTheSameFile) {
    // Where a folder ignores case, the second file would overwrite the first and the test would
    // have nothing to tell apart.
    if (!support::foldersTellCaseApart()) GTEST_SKIP() << "a folder here holds one spelling of a name";
    folder.file("KV2WIN.INI", "Payroll-Path=D:\\UPPER\n");
    folder.file("kv2win.ini", "Payroll-Path=D:\\LOWER\n");
    // Capitals come before small letters in byte order, so KV2WIN.INI is taken each time: even for
    // kv2win.ini, which has an exact match of its own, and for Kv2Win.Ini, which has none.
    for (const char* name : {"KV2WIN.INI", "kv2win.ini", "Kv2Win.Ini"}) {
        prepare(name);
        call(*makeSettingsReader(context));
        EXPECT_EQ(value(), support::padded("D:\\UPPER", 60)) << name;
    }
}

}  // namespace
}  // namespace kv
