/*
 * Runs the settings writer on real files in the fixture's folder and compares what is left there
 * byte for byte. Most tests fill the fixture's request and file blocks, call a new program once,
 * then check the status digit, the text and the names in the folder; the names also show whether a
 * temporary or lock file stayed behind. Tables hold the plain rewrites and refusals, while
 * subclasses of the system's file steps break a change off in the middle. The blocks belong to the
 * fixture and are shared by the calls of a test, so prepare comes before the value or key is
 * changed.
 */
#include "builtins/services/settings_file/settings_writer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/block_bytes.hpp"
#include "support/system_traits.hpp"
#include "support/utf16_text.hpp"
#include "host/system/platform.hpp"
#include "host/system/file_steps.hpp"
#include "builtins/services/settings_file/settings_reader.hpp"
#include "support/settings_fixture.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

class SettingsWriterTest : public support::SettingsFixture {
protected:
    /// readkv2 as the data path change calls it: "kv2win.ini" in the folder.
    char store(const std::string& value, const std::string& fileName = "kv2win.ini") {
        prepare(fileName);
        request.setValue(value);
        // The program lives until the end of this statement and brings its own file steps, so two
        // calls of store share nothing but the blocks, the context and the files.
        call(*makeSettingsWriter(context));
        return status();
    }
    unsigned modeOf(const std::string& name) {
        // status follows a symbolic link, so for a linked file these are the bits of its target.
        return static_cast<unsigned>(fs::status(folder.path() / name).permissions() & fs::perms::mask);
    }
};

/// A rewrite: the file before, the value stored, the file after, byte for byte.
struct Rewrite {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique in the table
    // and made of letters and digits.
    const char* name;
    // A std::string, not a char pointer, so that a case can hold a NUL byte.
    std::string before;
    std::string value;
    std::string after;
};

class SettingsWriterRewrite : public SettingsWriterTest, public ::testing::WithParamInterface<Rewrite> {};

TEST_P(SettingsWriterRewrite, ChangesOnlyTheValuesLine) {
    const Rewrite& c = GetParam();
    // The file is in capitals while store asks for "kv2win.ini", so each case also depends on the
    // name being found in another case.
    folder.file("KV2WIN.INI", c.before);
    EXPECT_EQ(store(c.value), '0');
    EXPECT_EQ(folder.read("KV2WIN.INI"), c.after);
    // One name means two things: the temporary file is gone, and no second file in small letters
    // was made beside the old one.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KV2WIN.INI"});
}

// Where the key is found, only its value changes: OddSpacingAndSpelling keeps the key's spelling,
// the blanks round "=" and those after the value. Where it is missing, its line goes after the
// last setting before the first section, or to the very top if there is no such setting, and takes
// the file's line ending. An end-of-file mark stays last. NulBytes gives its length because the
// text goes on after the NUL: 20 bytes up to the first line's end, the NUL, then "rest" and its
// line end make 26.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWriterRewrite,
    ::testing::Values(
        Rewrite{"CrlfWithComments",
                "; suite settings\r\n\r\nLanguage=EN\r\n[Paths]\r\n; where the books are\r\n"
                "Payroll-Path=D:\\OLD\r\nHelp-Path=D:\\HELP\r\n\r\n; end of settings\r\n",
                "D:\\NEW",
                "; suite settings\r\n\r\nLanguage=EN\r\n[Paths]\r\n; where the books are\r\n"
                "Payroll-Path=D:\\NEW\r\nHelp-Path=D:\\HELP\r\n\r\n; end of settings\r\n"},
        Rewrite{"OddSpacingAndSpelling", "x=1\n \tpayroll-PATH \t=   D:\\OLD  \t\ny = 2\n", "D:\\NEW",
                "x=1\n \tpayroll-PATH \t=   D:\\NEW  \t\ny = 2\n"},
        Rewrite{"EmptyValueWithBlanks", "Payroll-Path = \r\n", "D:\\NEW", "Payroll-Path = D:\\NEW\r\n"},
        Rewrite{"SeveralSections",
                "[Printing]\nPrinter=LPT1\n\n[Paths]\nHelp=D:\\HELP\nPayroll-Path=D:\\OLD\n\n[Empty]\n",
                "D:\\NEW",
                "[Printing]\nPrinter=LPT1\n\n[Paths]\nHelp=D:\\HELP\nPayroll-Path=D:\\NEW\n\n[Empty]\n"},
        Rewrite{"FirstOfSeveralSections", "[A]\nPayroll-Path=D:\\ONE\n[B]\nPayroll-Path=D:\\TWO\n", "D:\\NEW",
                "[A]\nPayroll-Path=D:\\NEW\n[B]\nPayroll-Path=D:\\TWO\n"},
        Rewrite{"FirstInItsSection", "[A]\nPayroll-Path=D:\\ONE\nPayroll-Path=D:\\TWO\n", "D:\\NEW",
                "[A]\nPayroll-Path=D:\\NEW\nPayroll-Path=D:\\TWO\n"},
        Rewrite{"KeyBeforeAnySection", "; top\nPayroll-Path=D:\\OLD\n[Paths]\nPayroll-Path=D:\\IN\n",
                "D:\\NEW", "; top\nPayroll-Path=D:\\NEW\n[Paths]\nPayroll-Path=D:\\IN\n"},
        Rewrite{"KeyInARepeatedSectionsFirstPart",
                "[A]\nPayroll-Path=D:\\OLD\n[B]\ny=2\n[a]\nPayroll-Path=D:\\TWO\n", "D:\\NEW",
                "[A]\nPayroll-Path=D:\\NEW\n[B]\ny=2\n[a]\nPayroll-Path=D:\\TWO\n"},
        // The platform's profile functions see the first part of a section
        // alone: the key is missing for them, and is added where they find it.
        Rewrite{"KeyInARepeatedSectionsSecondPart", "[A]\nx=1\n[B]\ny=2\n[a]\nPayroll-Path=D:\\OLD\n",
                "D:\\NEW", "Payroll-Path=D:\\NEW\n[A]\nx=1\n[B]\ny=2\n[a]\nPayroll-Path=D:\\OLD\n"},
        Rewrite{"VerticalTabAndFormFeedKept", "Payroll-Path=\vD:\\OLD\f\n", "D:\\NEW",
                "Payroll-Path=\vD:\\NEW\f\n"},
        Rewrite{"Utf16le", support::utf16leFile("; site\r\n[Paths]\r\nPayroll-Path = D:\\OLD\r\nx=1\r\n"),
                "D:\\NEW", support::utf16leFile("; site\r\n[Paths]\r\nPayroll-Path = D:\\NEW\r\nx=1\r\n")},
        Rewrite{"Utf16leKeyMissing", support::utf16leFile("[Paths]\r\nx=1\r\n"), "D:\\NEW",
                support::utf16leFile("Payroll-Path=D:\\NEW\r\n[Paths]\r\nx=1\r\n")},
        Rewrite{
            "KeyMissingAfterTheLastSettingBeforeAnySection",
            "; top\r\nLanguage=EN\r\n; printing\r\n[Printing]\r\nPrinter=LPT1\r\n", "D:\\NEW",
            "; top\r\nLanguage=EN\r\nPayroll-Path=D:\\NEW\r\n; printing\r\n[Printing]\r\nPrinter=LPT1\r\n"},
        Rewrite{"KeyMissingAtTheTopOfSections", "; site\n[Paths]\nHelp=D:\\HELP\n", "D:\\NEW",
                "Payroll-Path=D:\\NEW\n; site\n[Paths]\nHelp=D:\\HELP\n"},
        Rewrite{"KeyMissingAfterALastLineWithoutEnding", "Language=EN\r\nx=1", "D:\\NEW",
                "Language=EN\r\nx=1\r\nPayroll-Path=D:\\NEW\r\n"},
        Rewrite{"KeyMissingInAnEmptyFile", "", "D:\\NEW", "Payroll-Path=D:\\NEW\n"},
        Rewrite{"StrayLines", "this line is a note\n[Paths\nPayroll-Path=D:\\OLD\n=x\n", "D:\\NEW",
                "this line is a note\n[Paths\nPayroll-Path=D:\\NEW\n=x\n"},
        Rewrite{"EndOfFileMarkAfterTheLastLine", "Payroll-Path=D:\\OLD\r\n\x1a", "D:\\NEW",
                "Payroll-Path=D:\\NEW\r\n\x1a"},
        Rewrite{"EndOfFileMarkOnTheLastLine", "Payroll-Path=D:\\OLD\x1a", "D:\\NEW",
                "Payroll-Path=D:\\NEW\x1a"},
        Rewrite{"KeyMissingBeforeAnEndOfFileMark", "x=1\x1a", "D:\\NEW", "x=1\nPayroll-Path=D:\\NEW\n\x1a"},
        Rewrite{"NulBytes", std::string("Payroll-Path=D:\\OLD\n\0rest\n", 26), "D:\\NEW",
                std::string("Payroll-Path=D:\\NEW\n\0rest\n", 26)},
        Rewrite{"LoneCarriageReturns", "x=1\rPayroll-Path=D:\\OLD\r", "D:\\NEW",
                "x=1\rPayroll-Path=D:\\NEW\r"},
        Rewrite{"SignatureKept", "\xEF\xBB\xBF; top\r\nPayroll-Path=D:\\OLD\r\nx=1\r\n", "D:\\NEW",
                "\xEF\xBB\xBF; top\r\nPayroll-Path=D:\\NEW\r\nx=1\r\n"},
        Rewrite{"QuotesDroppedWhereNotNeeded", "Payroll-Path = 'D:\\MY DATA'\n", "D:\\NEW DATA",
                "Payroll-Path = D:\\NEW DATA\n"},
        Rewrite{"QuotesAddedWhereNeeded", "Payroll-Path=D:\\OLD\n", "'D:\\NEW'",
                "Payroll-Path=\"'D:\\NEW'\"\n"}),
    [](const ::testing::TestParamInfo<Rewrite>& info) { return std::string(info.param.name); });

// A missing file is not an unreadable one: the change starts from an empty text, and the new file
// takes its name as the request spells it.
TEST_F(SettingsWriterTest, CreatesAMissingFileWithTheNameGiven) {
    EXPECT_EQ(store("D:\\ACCOUNTS"), '0');
    EXPECT_EQ(folder.names(), std::vector<std::string>{"kv2win.ini"});
    EXPECT_EQ(folder.read("kv2win.ini"), "Payroll-Path=D:\\ACCOUNTS\n");
    if (support::modeBitsExist()) {
        // The mode is set on purpose even for a new file, as the SetMode case of
        // CreatesNoFileWhenThereWasNone shows; it must come out as that of an ordinary new file.
        EXPECT_EQ(modeOf("kv2win.ini"), support::newFileMode());
    }
}

// Where the file system tells case apart, a missed match would leave the old file in place and put
// a second one beside it, which start-up might or might not read.
TEST_F(SettingsWriterTest, LowerCaseNameRewritesTheUpperCaseFile) {
    folder.file("KV2WIN.INI", "Payroll-Path=D:\\OLD\n");
    EXPECT_EQ(store("D:\\NEW", "kv2win.ini"), '0');
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KV2WIN.INI"});
    EXPECT_EQ(folder.read("KV2WIN.INI"), "Payroll-Path=D:\\NEW\n");
}

TEST_F(SettingsWriterTest, ReadAfterWriteReturnsTheNewValue) {
    folder.file("KV2WIN.INI", "[Paths]\nPayroll-Path=D:\\OLD\n");
    ASSERT_EQ(store("\\\\SERVER\\SHARE\\DATA", "kv2win.ini"), '0');
    prepare("KV2WIN.INI");
    call(*makeSettingsReader(context));
    // The reader's digits are not the writer's: here '1' comes with a value found, while '1' from
    // the writer means that nothing was stored.
    EXPECT_EQ(status(), '1');
    // The value field is filled up with blanks to 60 characters, so the comparison needs the same
    // padding.
    EXPECT_EQ(value(), support::padded("\\\\SERVER\\SHARE\\DATA", 60));
}

// storeAt has no shortcut for an unchanged text, so the second call replaces the file again. What
// must not happen is growth: a second key line, one more blank or another line ending.
TEST_F(SettingsWriterTest, WritingTheSameValueAgainChangesNoByte) {
    folder.file("KV2WIN.INI", "; top\n\nx=1\n[S]\n; c\nPayroll-Path=D:\\OLD\n; end\n");
    ASSERT_EQ(store("D:\\NEW"), '0');
    const std::string once = folder.read("KV2WIN.INI");
    ASSERT_EQ(store("D:\\NEW"), '0');
    EXPECT_EQ(folder.read("KV2WIN.INI"), once);
}

TEST_F(SettingsWriterTest, KeepsThePermissionBits) {
    if (!support::modeBitsExist()) GTEST_SKIP() << "Windows has no mode bits";
    folder.file("KV2WIN.INI", "Payroll-Path=D:\\OLD\n");
    // 0640 is neither 0600, usual for a temporary file, nor 0644, usual for a new file under umask
    // 022, so a mode that was not carried over would show.
    fs::permissions(folder.path() / "KV2WIN.INI", fs::perms(0640));
    EXPECT_EQ(store("D:\\NEW"), '0');
    EXPECT_EQ(modeOf("KV2WIN.INI"), 0640u);
}

TEST_F(SettingsWriterTest, ALinkedFileStaysLinked) {
    if (!support::foldersHoldLinks()) GTEST_SKIP() << "no symbolic links here";
    fs::create_directory(folder.path() / "shared");
    folder.file("shared/site.ini", "Payroll-Path=D:\\OLD\n");
    // The link holds a relative path, which counts from the folder the link stands in, not from
    // the current folder of the test.
    fs::create_symlink("shared/site.ini", folder.path() / "KV2WIN.INI");
    EXPECT_EQ(store("D:\\NEW"), '0');
    EXPECT_TRUE(fs::is_symlink(folder.path() / "KV2WIN.INI"));
    EXPECT_EQ(folder.read("shared/site.ini"), "Payroll-Path=D:\\NEW\n");
}

TEST_F(SettingsWriterTest, OnlyTheStatusByteChanges) {
    folder.file("KV2WIN.INI", "Payroll-Path=D:\\OLD\n");
    prepare("kv2win.ini");
    request.setValue("D:\\NEW");
    // A digit the writer must overwrite; a blank or zero left from prepare could hide a status
    // that was never set.
    file.status.setValue(7);
    const std::string requestBefore = support::image(request);
    const std::string fileBefore = support::image(file);
    // The call's return value is apart from the status: it is 0 for refused changes too, and
    // differs only when blocks are missing.
    EXPECT_EQ(call(*makeSettingsWriter(context)), 0);
    EXPECT_EQ(support::image(request), requestBefore);
    EXPECT_EQ(status(), '0');
    // The status is the first byte of the block, so substr(1) is all the rest. storeRequest writes
    // folder and file name only on failure; here even the small letters of the name stay, though
    // the file found has capitals.
    EXPECT_EQ(support::image(file).substr(1), fileBefore.substr(1));
}

/// Refusals: status "1" and the old file byte for byte.
struct Refusal {
    const char* name;
    std::string content;
    std::string value;
};

class SettingsWriterRefusal : public SettingsWriterTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SettingsWriterRefusal, LeavesTheFileAsItWas) {
    const Refusal& c = GetParam();
    // The string_view makes this a comparison of text; == on two char pointers would compare
    // addresses.
    if (platform::kWindowsPathsAreNative && std::string_view(c.name) == "NotUtf8ForAUtf16leFile")
        GTEST_SKIP() << "the value is text of the code page there: "
                        "SettingsWriterTest.ValuesOfTheCodePageGoInAsTheirCharacters";
    folder.file("KV2WIN.INI", c.content);
    EXPECT_EQ(store(c.value), '1');
    EXPECT_EQ(folder.read("KV2WIN.INI"), c.content);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KV2WIN.INI"});
}

// The first three values hold a control character; the newline would even start a line "[X]" and
// so open a section. In the fourth, 0xE9 opens a three-byte UTF-8 sequence that "T" cannot
// continue, so there is no character to put into a UTF-16LE file. The last file comes to 20 + 1 +
// 1,048,576 = 1,048,597 bytes and is refused although its key stands in the first line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWriterRefusal,
    ::testing::Values(
        Refusal{"EscapeInValue", "Payroll-Path=D:\\OLD\n", "D:\\A\x1b[2J"},
        Refusal{"NewlineInValue", "Payroll-Path=D:\\OLD\n", "D:\\A\n[X]"},
        Refusal{"DeleteInValue", "Payroll-Path=D:\\OLD\n", "D:\\A\x7f"},
        Refusal{"NotUtf8ForAUtf16leFile", support::utf16leFile("Payroll-Path=D:\\OLD\r\n"), "D:\\\xE9T\xE9"},
        Refusal{"LargerThanASettingsFile", "Payroll-Path=D:\\OLD\n;" + std::string(1 << 20, '-'), "D:\\NEW"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// On Windows the value comes in the ANSI code page (1252 in the tests'
// prefix); a UTF-16LE or UTF-8 file gets its characters, not its bytes.
TEST_F(SettingsWriterTest, ValuesOfTheCodePageGoInAsTheirCharacters) {
    if (!platform::kWindowsPathsAreNative)
        GTEST_SKIP() << "the system's text is UTF-8 here: nothing to convert";
    folder.file("KV2WIN.INI", support::utf16leFile("Payroll-Path=D:\\OLD\r\n"));
    EXPECT_EQ(store("D:\\\xC9T\xC9"), '0');
    // U+00C9 for each 0xC9 (the Latin-1 letters are their own code units).
    EXPECT_EQ(folder.read("KV2WIN.INI"), support::utf16leFile("Payroll-Path=D:\\\xC9T\xC9\r\n"));
    folder.file("KV2WIN.INI", "\xEF\xBB\xBFPayroll-Path=D:\\OLD\r\n");
    EXPECT_EQ(store("D:\\L\xD6HNE"), '0');
    // 0xD6 is U+00D6, which UTF-8 writes as the two bytes C3 96. The signature EF BB BF at the
    // start is what tells that this file is UTF-8, and it must still be there.
    EXPECT_EQ(folder.read("KV2WIN.INI"), "\xEF\xBB\xBFPayroll-Path=D:\\L\xC3\x96HNE\r\n");
}

TEST_F(SettingsWriterTest, BlankKeyIsRefused) {
    folder.file("KV2WIN.INI", "Payroll-Path=D:\\OLD\n");
    prepare("kv2win.ini");
    // prepare has put a key in, so it is blanked afterwards. Trimmed it is empty, and an empty key
    // is refused rather than written as a line that begins with "=".
    request.key.blank();
    request.setValue("D:\\NEW");
    call(*makeSettingsWriter(context));
    EXPECT_EQ(status(), '1');
    EXPECT_EQ(folder.read("KV2WIN.INI"), "Payroll-Path=D:\\OLD\n");
}

TEST_F(SettingsWriterTest, MissingFolderGivesStatusOne) {
    prepare("kv2win.ini", "D:\\NO\\SUCH");
    request.setValue("D:\\NEW");
    call(*makeSettingsWriter(context));
    EXPECT_EQ(status(), '1');
    // The writer makes a missing file but not a missing folder.
    EXPECT_TRUE(folder.names().empty());
}

TEST_F(SettingsWriterTest, ReadOnlyFolderGivesStatusDeniedAndLeavesTheFile) {
    const std::string old = "; keep\nPayroll-Path=D:\\OLD\n";
    folder.file("KV2WIN.INI", old);
    // The file itself may be written by everyone, so the refusal can come only from the folder; a
    // file without write permission would give '2' instead.
    fs::permissions(folder.path() / "KV2WIN.INI", fs::perms(0666));
    // Without write permission on the folder no temporary file can be made in it, whatever the
    // mode of the settings file allows.
    fs::permissions(folder.path(), fs::perms(0555));
    // The reason the system gave goes with the status: the folder may not be written.
    const std::optional<int> result =
        support::asOrdinaryUser([this] { return store("D:\\NEW") == '5' ? 0 : 1; });
    // The mode goes back before the first check or skip, so that the folder can be emptied again
    // however the test ends.
    fs::permissions(folder.path(), fs::perms(0755));
    if (!result) GTEST_SKIP() << *support::whyModesDoNotBind();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(folder.read("KV2WIN.INI"), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KV2WIN.INI"});
}

/// The real steps, with one of them made to fail.
enum class Step { Create, Write, SetMode, Flush, Close, Rename };

// All steps but the chosen one reach the system, so the failure falls in the middle of a real
// change with real files. A failed create is told by a negative descriptor, the other steps by
// false.
class FailingSteps : public SystemFileSteps {
public:
    explicit FailingSteps(Step failing) : failing_(failing) {}
    int create(std::string& pathTemplate) override {
        // -1 comes back before the system is asked, so in this case there is no temporary file to
        // take away.
        return failing_ == Step::Create ? -1 : SystemFileSteps::create(pathTemplate);
    }
    // Half of the text really reaches the temporary file, so the writer has to remove a file with
    // something in it, not just an empty one.
    bool write(int fd, std::string_view bytes) override {
        if (failing_ != Step::Write) return SystemFileSteps::write(fd, bytes);
        SystemFileSteps::write(fd, bytes.substr(0, bytes.size() / 2));  // a disk that filled up
        return false;
    }
    bool setMode(int fd, unsigned mode) override {
        return failing_ != Step::SetMode && SystemFileSteps::setMode(fd, mode);
    }
    bool flush(int fd) override { return failing_ != Step::Flush && SystemFileSteps::flush(fd); }
    bool close(int fd) override {
        const bool closed = SystemFileSteps::close(fd);  // the descriptor goes either way
        return failing_ != Step::Close && closed;
    }
    // The rename is what puts the new text under the settings file's name. When it fails, the
    // complete temporary file has to go and the old file keeps the name.
    bool rename(const std::string& from, const std::string& to) override {
        return failing_ != Step::Rename && SystemFileSteps::rename(from, to);
    }

private:
    Step failing_;
};

class SettingsWriterFailingStep : public SettingsWriterTest, public ::testing::WithParamInterface<Step> {};

TEST_P(SettingsWriterFailingStep, LeavesTheOldFileByteForByte) {
    const std::string old = "; keep me\r\n[Paths]\r\nPayroll-Path=D:\\OLD\r\nOther=1\r\n";
    folder.file("KV2WIN.INI", old);
    // The writer keeps a reference to the steps, so they must outlive the program; the program
    // ends with the statement that calls it.
    FailingSteps steps(GetParam());
    prepare("kv2win.ini");
    request.setValue("D:\\NEW");
    call(*makeSettingsWriter(context, steps));
    EXPECT_EQ(status(), '1');
    EXPECT_EQ(folder.read("KV2WIN.INI"), old);
    // A failed step must also clean up: a temporary file left by the failure would be a second
    // name here.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KV2WIN.INI"});
}

TEST_P(SettingsWriterFailingStep, CreatesNoFileWhenThereWasNone) {
    FailingSteps steps(GetParam());
    prepare("kv2win.ini");
    request.setValue("D:\\NEW");
    call(*makeSettingsWriter(context, steps));
    EXPECT_EQ(status(), '1');
    // Neither an empty nor a half-written settings file may appear, since the next start would
    // read it as the real one.
    EXPECT_TRUE(folder.names().empty());
}

// All six values of Step stand here. A step added to the enum needs an entry too, or its failure
// is never tried.
INSTANTIATE_TEST_SUITE_P(Steps, SettingsWriterFailingStep,
                         ::testing::Values(Step::Create, Step::Write, Step::SetMode, Step::Flush, Step::Close,
                                           Step::Rename));

// An administrator locks the data path by taking the file's write
// permission away: the change is refused, the file stays, whoever runs it.
TEST_F(SettingsWriterTest, AFileWithoutWritePermissionIsNotReplaced) {
    const std::string old = "[Paths]\r\nPayroll-Path=D:\\OLD\r\n";
    folder.file("KV2WIN.INI", old);
    fs::permissions(folder.path() / "KV2WIN.INI",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // mayChange is asked before the lock and before any temporary file. On POSIX systems a rename
    // needs write permission on the folder, not on the file it replaces, so without that question
    // the change would go through.
    EXPECT_EQ(store("D:\\NEW"), '2');
    EXPECT_EQ(file.folder.trimmed(), "D:\\") << "the file tried is named for the clerk";
    // The request said "kv2win.ini"; the capitals come from the path that was found, which
    // storeRequest puts into the block on failure.
    EXPECT_EQ(file.fileName.trimmed(), "KV2WIN.INI");
    // Windows does not delete a read-only file, so the permission is given back for the clean-up.
    fs::permissions(folder.path() / "KV2WIN.INI", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(folder.read("KV2WIN.INI"), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KV2WIN.INI"});
}

// The same for a clerk whom the mode leaves out, while it names others who may write.
TEST_F(SettingsWriterTest, AFileThisUserMayNotWriteIsNotReplaced) {
    const std::string old = "Payroll-Path=D:\\OLD\n";
    folder.file("KV2WIN.INI", old);
    // Only the owner may write; the ordinary user falls under the last digit, 4, and may just
    // read.
    fs::permissions(folder.path() / "KV2WIN.INI", fs::perms(0644));
    // The folder is open to everyone, so a temporary file and a rename would succeed. Only the
    // file's own mode can bring the '2'.
    fs::permissions(folder.path(), fs::perms(0777));
    const std::optional<int> result =
        support::asOrdinaryUser([this] { return store("D:\\NEW") == '2' ? 0 : 1; });
    fs::permissions(folder.path(), fs::perms(0755));
    if (!result) GTEST_SKIP() << "no mode binds here; the read-only attribute is the test above";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(folder.read("KV2WIN.INI"), old);
}

// Another clerk's change holds the lock: after the wait the change is
// refused with its own status, and nothing is written.
TEST_F(SettingsWriterTest, ALockHeldByAnotherChangeRefusesAfterTheWait) {
    const std::string old = "Payroll-Path=D:\\OLD\n";
    folder.file("KV2WIN.INI", old);
    SystemFileSteps otherClerk;
    // The other clerk locks the very file that the request's small-letter name leads to; a lock on
    // another name would not stand in the writer's way.
    const int held = otherClerk.tryLock((folder.path() / "KV2WIN.INI").string());
    ASSERT_GE(held, 0);
    SystemFileSteps steps;
    prepare("kv2win.ini");
    request.setValue("D:\\NEW");
    // No wait at all, where the default would hold the test up for five seconds before the same
    // refusal.
    call(*makeSettingsWriter(context, steps, std::chrono::milliseconds(0)));
    // A lock not given up in time has its own digit; statusFor would give the one for a file open
    // elsewhere.
    EXPECT_EQ(status(), '3');
    EXPECT_EQ(folder.read("KV2WIN.INI"), old);
    otherClerk.unlock(held);
    EXPECT_EQ(store("D:\\NEW"), '0') << "the lock given up, the change goes through";
    EXPECT_EQ(folder.read("KV2WIN.INI"), "Payroll-Path=D:\\NEW\n");
    EXPECT_EQ(folder.names(), std::vector<std::string>{"KV2WIN.INI"}) << "no lock file left";
}

/// The real steps, but the process is killed once the temporary file holds
/// half of the new text, as a clerk's session killed in mid-change is.
class KilledMidwaySteps : public SystemFileSteps {
public:
    bool write(int fd, std::string_view bytes) override {
        // For a write of "Payroll-Path=D:\KILLED" and its newline, 23 bytes, the first 11 are left
        // in the file: "Payroll-Pat".
        SystemFileSteps::write(fd, bytes.substr(0, bytes.size() / 2));
        support::killThisProcess();
        // Not reached once the process is gone; the function still needs a value to return.
        return false;
    }
};

TEST_F(SettingsWriterTest, TheNextChangeRemovesWhatKilledChangesLeft) {
    folder.file("KV2WIN.INI", "Payroll-Path=D:\\OLD\n");
    // The change runs in a child, so that the kill ends that process and not the tests. Only the
    // files it left behind count from here on.
    const std::optional<bool> killed = support::killedInAChild([this] {
        KilledMidwaySteps steps;
        prepare("kv2win.ini");
        request.setValue("D:\\KILLED");
        call(*makeSettingsWriter(context, steps));
    });
    if (killed) {
        EXPECT_TRUE(*killed);
    } else {
        folder.file(".KV2WIN.INI.a12345", "Payroll-Pa");  // no child process here: what such a kill leaves
    }
    // The settings file and one leftover. Without the leftover the rest would prove nothing, so
    // the test stops here.
    ASSERT_EQ(folder.names().size(), 2u) << "the killed change left its temporary file";
    // Names of other files and of other patterns stay.
    for (const char* other :
         {".OTHER.INI.a1B2c3", ".KV2WIN.INI.notours", "KV2WIN.INI.a1B2c3", ".KV2WIN.INI.ab12"})
        folder.file(other, "x");
    EXPECT_EQ(store("D:\\NEW"), '0');
    EXPECT_EQ(folder.read("KV2WIN.INI"), "Payroll-Path=D:\\NEW\n");
    // The list is in byte order, so names beginning with "." (0x2E) stand before those beginning
    // with "K" (0x4B).
    EXPECT_EQ(folder.names(),
              (std::vector<std::string>{".KV2WIN.INI.ab12", ".KV2WIN.INI.notours", ".OTHER.INI.a1B2c3",
                                        "KV2WIN.INI", "KV2WIN.INI.a1B2c3"}));
}

// Start-up reads the settings file in the folder KV_INI_DIR names; the
// change, named "kv2win.ini" in the current folder, must land in that file.
TEST_F(SettingsWriterTest, TheChangeLandsInTheFileStartUpRead) {
    // fileStartUpRead changes the folder only if KV_INI_DIR is set, the folder named is the
    // current one and the file name is the default. The last two rows each take one of the first
    // two conditions away; the name is the same in all rows.
    struct Case {
        std::string iniDirectory, current, namedFolder, changed, unchanged;
    } cases[] = {
        {"D:\\INI", "D:\\", "D:\\", "INI/KV2WIN.INI", "KV2WIN.INI"},
        {"D:\\INI", "d:\\", "D:\\", "INI/KV2WIN.INI", "KV2WIN.INI"},       // the same folder in any case
        {"", "D:\\", "D:\\", "KV2WIN.INI", "INI/KV2WIN.INI"},              // no KV_INI_DIR: the named file
        {"D:\\INI", "D:\\OTHER", "D:\\", "KV2WIN.INI", "INI/KV2WIN.INI"},  // another folder named: as named
    };
    folder.folder("INI");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iniDirectory + "|" + c.current);
        // Both files are written afresh with the same old value, since the round before changed
        // one of them; the new value then tells which file was hit.
        folder.file("KV2WIN.INI", "Payroll-Path=D:\\OLD\n");
        folder.file("INI/KV2WIN.INI", "Payroll-Path=D:\\OLD\n");
        // An empty entry in the table stands for a variable that is not set, which the context
        // gives as no value rather than as an empty one.
        variables.iniDirectory =
            c.iniDirectory.empty() ? std::nullopt : std::optional<std::string>(c.iniDirectory);
        fake.files.current = c.current;
        prepare("kv2win.ini", c.namedFolder);
        request.setValue("D:\\NEW");
        call(*makeSettingsWriter(context));
        EXPECT_EQ(status(), '0');
        EXPECT_EQ(folder.read(c.changed), "Payroll-Path=D:\\NEW\n");
        // A change written to both files would pass the check before this one.
        EXPECT_EQ(folder.read(c.unchanged), "Payroll-Path=D:\\OLD\n");
    }
}

}  // namespace
}  // namespace kv
