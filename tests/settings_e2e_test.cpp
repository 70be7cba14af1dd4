// The settings file through the whole shell: start-up reads Payroll-Path,
// the data path change rewrites it, and the next start-up reads the new path.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/system/platform.hpp"
#include "support/small_disk.hpp"
#include "support/temporary_folder.hpp"
#include "support/process_runner.hpp"
#include "support/utf16_text.hpp"

namespace kv {
namespace {

/// Drive D is a temporary folder; the shell runs in D:\APPS, where its
/// settings file lies; D:\DATA and D:\OTHER exist.
class SettingsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // BOOKS is the one folder in DATA, which gives the folder count of 1 below. No settings
        // file is made here: a test writes its own or runs without one.
        for (const char* folder : {"APPS", "DATA/BOOKS", "OTHER", "programs"}) root.folder(folder);
    }

    /// `iniFolder` becomes KV_INI_DIR when given.
    int run(std::string_view script, std::string_view iniFolder = {}) {
        // Script and transcript lie in the drive's root, not in APPS, so tests can count what APPS
        // holds, and both can still be written when the disk mounted on APPS is full.
        root.file("run.kvs", script);
        std::map<std::string, std::string> environment{
            {"KV_DRIVES", "D=" + root.path().string()},
            {"KV_PATH", (root / "programs").string()},
            {"KV_DIALOG_SCRIPT", (root / "run.kvs").string()},
            {"KV_DIALOG_TRANSCRIPT", (root / "transcript.txt").string()}};
        // An empty folder leaves the variable out altogether instead of setting it to an empty
        // text.
        if (!iniFolder.empty()) environment.emplace("KV_INI_DIR", iniFolder);
        last = support::runProcess(KV_SHELL_BINARY, root / "APPS", environment);
        // The shell's exit code, or -1 when it did not exit by itself.
        return last.exited ? last.exitCode : -1;
    }
    std::string transcript() const { return root.read("transcript.txt"); }

    support::TemporaryFolder root;
    support::ProcessRun last;
};

TEST_F(SettingsEndToEnd, StartUpReadsPayrollPathWhateverTheFileNamesCase) {
    for (const char* name : {"KV2WIN.INI", "kv2win.ini", "Kv2Win.Ini"}) {
        // APPS is emptied for each spelling. On a disk that tells case apart, the file of the
        // round before would otherwise still lie there and could be the one read.
        std::filesystem::remove_all(root / "APPS");
        root.folder("APPS");
        root.file(std::string("APPS/") + name, "; site settings\n[Paths]\nPayroll-Path=D:\\DATA\n");
        EXPECT_EQ(
            run("raise data-path\nexpect data-path D:\\DATA\nraise folder-list\nexpect folder-count 1\n"), 0)
            << name << "\n"
            << last.errors << transcript();
    }
}

TEST_F(SettingsEndToEnd, MissingSettingsFileIsToldAndTheCurrentFolderIsUsed) {
    // The file is named with and without KV_INI_DIR, as a Windows folder or a host folder.
    struct Case {
        std::string iniFolder, file;
    };
    std::vector<Case> cases = {
        {"", "D:\\APPS\\KV2WIN.INI"},
        {"D:\\OTHER", "D:\\OTHER\\KV2WIN.INI"},
        {"D:\\", "D:\\KV2WIN.INI"},
    };
    // A host folder, as a Linux site may write it (on Windows a host folder is a Windows folder).
    if (!platform::kWindowsPathsAreNative)
        cases.push_back({(root / "OTHER").string(), "D:\\OTHER\\KV2WIN.INI"});
    for (const Case& c : cases) {
        // The data path is D:\APPS in each row, also where KV_INI_DIR names another folder: the
        // fallback is the shell's current folder, not the folder searched for the file.
        EXPECT_EQ(run("raise data-path\nexpect data-path D:\\APPS\n", c.iniFolder), 0)
            << last.errors << transcript();
        // The message is looked for twice, here on standard error and below in the dialog's
        // transcript.
        EXPECT_NE(last.errors.find("Default-Path in " + c.file + " does not exist. Using default file"),
                  std::string::npos)
            << c.iniFolder << ": " << last.errors;
        EXPECT_NE(transcript().find("step 1: raise data-path (line 1)"), std::string::npos);
        EXPECT_NE(transcript().find("message: Default-Path in " + c.file + " does not exist."),
                  std::string::npos)
            << transcript();
    }
}

/// A settings file as a site may keep it by hand, and the data path the
/// shell must take from it.
struct SettingsRead {
    const char* name;
    std::string text;  ///< "<long>" stands for a run of 70,000 x, longer than any 16-bit line buffer
    std::string dataPath;
};

/// The text with its long runs written out. They are made only when a row
/// runs: as test parameters they would sit on the heap of every test process,
/// where the long-run tests measure the heap's mappings.
std::string withLongRuns(std::string text) {
    // The search goes on from the place just replaced. This ends because the x run put there holds
    // no marker.
    const std::string_view marker = "<long>";
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.replace(at, marker.size(), std::string(70000, 'x'));
    return text;
}

// Each row is a test of its own with a fresh temporary folder, so no settings file carries over
// from one row to the next.
class SettingsReadEndToEnd : public SettingsEndToEnd, public ::testing::WithParamInterface<SettingsRead> {};

TEST_P(SettingsReadEndToEnd, StartUpTakesTheDataPathASiteMeant) {
    root.file("APPS/KV2WIN.INI", withLongRuns(GetParam().text));
    EXPECT_EQ(run("raise data-path\nexpect data-path " + GetParam().dataPath + "\n"), 0)
        << last.errors << transcript();
    // Without this check the rows that expect D:\APPS would also pass if the file had not been
    // found, as the current folder is the fallback then too.
    EXPECT_EQ(last.errors.find("Default-Path"), std::string::npos) << last.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsReadEndToEnd,
    ::testing::Values(
        SettingsRead{"StrayLine", "[Settings]\nthis line is a note\nPayroll-Path=D:\\DATA\n", "D:\\DATA"},
        SettingsRead{"EndOfFileMark", "[Settings]\r\nPayroll-Path=D:\\DATA\r\n\x1a", "D:\\DATA"},
        SettingsRead{"EndOfFileMarkOnTheLastLine", "[Settings]\r\nPayroll-Path=D:\\DATA\x1a", "D:\\DATA"},
        SettingsRead{"DoubleQuotes", "[Settings]\nPayroll-Path=\"D:\\DATA\"\n", "D:\\DATA"},
        SettingsRead{"SingleQuotes", "[Settings]\nPayroll-Path = 'D:\\DATA'  \n", "D:\\DATA"},
        SettingsRead{"QuotesThatDoNotMatch", "[Settings]\nPayroll-Path=\"D:\\DATA'\n", "\":\\DATA'"},
        SettingsRead{"OnlyQuotes", "[Settings]\nPayroll-Path=\"\"\n", "D:\\APPS"},
        SettingsRead{"OneQuote", "[Settings]\nPayroll-Path='\n", "':\\APPS"},
        SettingsRead{"EmptyValue", "[Settings]\nPayroll-Path=\n", "D:\\APPS"},
        SettingsRead{"BlanksTabsAndCase", "\t[settings] \r\n \tPAYROLL-path\t = \tD:\\DATA \t\r\n",
                     "D:\\DATA"},
        SettingsRead{"VeryLongLine", "<long>\nPayroll-Path=D:\\DATA\n", "D:\\DATA"},
        SettingsRead{"VeryLongValue", "Payroll-Path=D:\\<long>\n", "D:\\" + std::string(57, 'x')},
        SettingsRead{"KeyBeforeAnySection", "Payroll-Path=D:\\DATA\n[Settings]\nPayroll-Path=D:\\OTHER\n",
                     "D:\\DATA"},
        SettingsRead{"RepeatedSection",
                     "[Settings]\nx=1\n[Other]\nPayroll-Path=D:\\OTHER\n[SETTINGS]\nPayroll-Path=D:\\DATA\n",
                     "D:\\OTHER"},
        SettingsRead{"RepeatedSectionsSecondPartUnseen",
                     "[Settings]\nx=1\n[SETTINGS]\nPayroll-Path=D:\\DATA\n[Other]\nPayroll-Path=D:\\OTHER\n",
                     "D:\\OTHER"},
        SettingsRead{"VerticalTabAndFormFeed", "[Settings]\r\nPayroll-Path=\v\fD:\\DATA\f\v\r\n", "D:\\DATA"},
        SettingsRead{"Utf16le", support::utf16leFile("; site\r\n[Settings]\r\nPayroll-Path=D:\\DATA\r\n"),
                     "D:\\DATA"}),
    [](const ::testing::TestParamInfo<SettingsRead>& info) { return std::string(info.param.name); });

TEST_F(SettingsEndToEnd, PathChangeIsStoredKeptAndReadByTheNextStart) {
    // The text holds what a careless rewrite would lose: a comment, a stray line, an empty line,
    // blanks around the equals sign and an end-of-file mark after the last line.
    const std::string original =
        "; site settings\r\nLanguage=EN\r\nthis line is a note\r\n\r\n[Paths]\r\nPayroll-Path = D:\\DATA\r\n"
        "Help=D:\\HELP\r\n\x1a";
    root.file("APPS/KV2WIN.INI", original);

    // A path that does not exist changes nothing.
    EXPECT_EQ(run("set data-path D:\\NO SUCH\nraise path-change\nexpect data-path-status 1\n"
                  "raise data-path\nexpect data-path D:\\DATA\n"),
              0)
        << last.errors << transcript();
    // The typed path ends at its first blank, so D:\NO SUCH is looked up, and named in the
    // message, as D:\NO.
    EXPECT_NE(transcript().find("message: D:\\NO does not exist."), std::string::npos) << transcript();
    EXPECT_EQ(root.read("APPS/KV2WIN.INI"), original);

    // The new path must hold at once in the same session, not just after the next start.
    EXPECT_EQ(run("set data-path D:\\OTHER\nraise path-change\nexpect data-path-status 0\n"
                  "raise data-path\nexpect data-path D:\\OTHER\n"),
              0)
        << last.errors << transcript();
    // The value alone differs from the original; the bytes before and after it are the same.
    EXPECT_EQ(
        root.read("APPS/KV2WIN.INI"),
        "; site settings\r\nLanguage=EN\r\nthis line is a note\r\n\r\n[Paths]\r\nPayroll-Path = D:\\OTHER\r\n"
        "Help=D:\\HELP\r\n\x1a");
    // The one entry is the settings file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "APPS"), {}),
              1);  // no temporary file left

    // A new process knows nothing of the change but what the file tells it.
    EXPECT_EQ(run("raise data-path\nexpect data-path D:\\OTHER\n"), 0) << last.errors << transcript();
}

TEST_F(SettingsEndToEnd, WithKvIniDirThePathChangeLandsInTheFileStartUpRead) {
    // SITE is neither the current folder nor a data path, so the shell can reach this file through
    // KV_INI_DIR alone.
    root.folder("SITE");
    root.file("SITE/KV2WIN.INI", "[Paths]\r\nPayroll-Path=D:\\DATA\r\n");
    EXPECT_EQ(run("set data-path D:\\OTHER\nraise path-change\nexpect data-path-status 0\n", "D:\\SITE"), 0)
        << last.errors << transcript();
    EXPECT_EQ(root.read("SITE/KV2WIN.INI"), "[Paths]\r\nPayroll-Path=D:\\OTHER\r\n");
    EXPECT_FALSE(std::filesystem::exists(root / "APPS" / "kv2win.ini"))
        << "a second file the next start ignores";
    // The next start needs the same KV_INI_DIR to find the changed file.
    EXPECT_EQ(run("raise data-path\nexpect data-path D:\\OTHER\n", "D:\\SITE"), 0)
        << last.errors << transcript();
}

TEST_F(SettingsEndToEnd, ADataPathOnADriveThatIsNotThereIsNamedWithTheReason) {
    // KV_DRIVES gives the shell drive D and no Q.
    root.file("APPS/KV2WIN.INI", "Payroll-Path=Q:\\PAYROLL\n");
    // The exit code is left unchecked, as the test is about the text on standard error. The
    // request is raised twice so that the note can be looked for twice.
    run("raise folder-list\nraise folder-list\n");
    const std::string note =
        "error 603: the program folder cannot be read or the data folder cannot be created: "
        "Q:\\PAYROLL: Q:\\ cannot be reached";
    const std::size_t first = last.errors.find(note);
    ASSERT_NE(first, std::string::npos) << last.errors;
    // Searching from one character past the first find makes this a second note and not the same
    // one again.
    EXPECT_NE(last.errors.find(note, first + 1), std::string::npos) << "Refresh says it again\n"
                                                                    << last.errors;
}

TEST_F(SettingsEndToEnd, PathChangeKeepsAUtf16leFileUtf16le) {
    root.file("APPS/KV2WIN.INI",
              support::utf16leFile("; site\r\n[Paths]\r\nPayroll-Path=D:\\DATA\r\nHelp=1\r\n"));
    EXPECT_EQ(run("set data-path D:\\OTHER\nraise path-change\nexpect data-path-status 0\n"), 0)
        << last.errors << transcript();
    // D:\OTHER is one character longer than D:\DATA, so the Help line moves on by two bytes.
    // Comparing the whole file shows that the new value and the rest are both still UTF-16.
    EXPECT_EQ(root.read("APPS/KV2WIN.INI"),
              support::utf16leFile("; site\r\n[Paths]\r\nPayroll-Path=D:\\OTHER\r\nHelp=1\r\n"));
    EXPECT_EQ(run("raise data-path\nexpect data-path D:\\OTHER\n"), 0) << last.errors << transcript();
}

// The disk of the settings file is full: the published note, then the
// reason, and the file as it was.
TEST_F(SettingsEndToEnd, ARewriteOnAFullDiskSaysWhyAfterThePublishedNote) {
    const std::string original = "[Paths]\r\nPayroll-Path=D:\\DATA\r\n";
    const support::SmallDisk disk(root / "APPS", 64 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no disk of its own can be mounted here (not as root, or on Windows)";
    // The order matters: the disk is mounted on APPS first so that the file lands on it, and the
    // file is written while there is still room, before fill() takes the rest of the 65,536 bytes.
    root.file("APPS/KV2WIN.INI", original);
    disk.fill();
    // The refused change shows as status 1 inside the script. The shell's own exit code stays 0,
    // because the script expected that status.
    EXPECT_EQ(run("set data-path D:\\OTHER\nraise path-change\nexpect data-path-status 1\n"), 0)
        << last.errors << transcript();
    EXPECT_NE(transcript().find(
                  "  message: Error Occured on Rewrite.\n"
                  "  message: D:\\APPS\\KV2WIN.INI cannot be written: no space is left on its disk.\n"),
              std::string::npos)
        << transcript();
    // The old content must survive whole: a rewrite that emptied the file before finding the disk
    // full would lose the site's settings.
    EXPECT_EQ(root.read("APPS/KV2WIN.INI"), original);
    EXPECT_EQ(root.names("APPS"), (std::vector<std::string>{"KV2WIN.INI", "filler"}))
        << "no temporary file left";
}

}  // namespace
}  // namespace kv
