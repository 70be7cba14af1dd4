// Bad input through the whole shell: the real kvshell binary, the scripted
// dialog and the test programs of tests/programs/reliab, which log their
// launches. Every row names the message the user must get and proves that
// nothing was lost: the folders and the settings file stay as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"
#include "support/process_runner.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The key stands before the first section, among a comment, an empty line and a foreign section.
// The tests compare the file byte for byte, so a rewrite that dropped or moved one of these lines
// would show.
const std::string kSettings = "; site settings\nPayroll-Path=D:\\ACCOUNTS\n\n[Printing]\nPrinter=LPT1\n";
// Both the wording and the line end count, as this is searched for in the transcript as it stands.
const std::string kNoFolderSelected = "message: No data folder selected. Choose one from the list first.\n";

/// Drive D is a temporary folder; the shell runs in D:\ACCOUNTS, which holds
/// the settings file and two data folders. Beside ACCOUNTS lies a folder whose
/// name holds a control character, where a folder can hold such a name.
class BadInput : public ::testing::Test {
protected:
    // Runs before each test, so every row starts from the same two folders and the same settings
    // file.
    void SetUp() override {
        for (const char* folder : {"ACCOUNTS/BOOKS2024", "ACCOUNTS/BOOKS2025"}) root.folder(folder);
        // The name is written as two literals because a hex escape takes in every hex digit that
        // follows it: in one piece, the D of DIR would become part of the character code.
        if (support::foldersHoldNamesWindowsCannot())
            root.folder(
                "BAD\x01"
                "DIR");
        root.file("ACCOUNTS/KV2WIN.INI", kSettings);
    }

    /// Runs the script; the environment adds to the usual one.
    void run(std::string_view script, const std::map<std::string, std::string>& environment = {}) {
        root.file("run.kvs", script);
        std::map<std::string, std::string> all = {
            {"KV_DRIVES", "D=" + root.path().string()},
            {"KV_PATH", (fs::path(KV_TEST_PROGRAMS_DIR) / "reliab").string()},
            {"KV_DIALOG_SCRIPT", (root / "run.kvs").string()},
            {"KV_DIALOG_TRANSCRIPT", (root / "transcript.txt").string()},
            {"KV_TEST_LOG", (root / "launches.log").string()}};
        // Inserting into a map leaves existing keys alone, so a row can add variables but cannot
        // replace one of the five above.
        all.insert(environment.begin(), environment.end());
        last = support::runProcess(KV_SHELL_BINARY, root / "ACCOUNTS", all);
        ASSERT_TRUE(last.exited) << last.errors;
        ASSERT_EQ(last.exitCode, 0) << last.errors << transcript();
    }
    std::string transcript() const { return root.read("transcript.txt"); }
    std::string launches() const { return root.read("launches.log"); }

    /// Every folder and file below the drive with its permission bits and
    /// content, but for the files of the test itself.
    std::map<std::string, std::string> tree() const {
        // Keys are paths relative to the drive, in the separators of the platform. A file with
        // mode 0644 gives "420:" and its content, as the bits are printed in decimal; a folder
        // gives its bits and a slash. Comparing two such maps shows added, removed, changed and
        // re-moded entries alike.
        std::map<std::string, std::string> entries;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root.path())) {
            const std::string name = fs::relative(entry.path(), root.path()).string();
            // These names are compared with the whole relative path, so only the three files at
            // the top of the drive are left out; one of the same name inside ACCOUNTS would be
            // compared.
            if (name == "transcript.txt" || name == "launches.log" || name == "run.kvs") continue;
            // Takes the status of a link itself, not that of its target.
            const auto perms = static_cast<unsigned>(entry.symlink_status().permissions());
            entries[name] = std::to_string(perms) +
                            (entry.is_regular_file() ? ':' + support::readFile(entry.path()) : "/");
        }
        return entries;
    }

    support::TemporaryFolder root;
    // Holds the result of the latest run; a second run in the same test replaces it.
    support::ProcessRun last;
};

// One case of bad input. The launch log is compared whole, so an empty text means that no test
// program may have been started.
struct Row {
    const char* what;
    std::string script;
    std::vector<std::string> shown;  ///< in the transcript, in this order
    std::string launched;            ///< the launch log, one name a line
    std::map<std::string, std::string> environment = {};
    bool needsTheBadFolder = false;  ///< BAD\x01DIR, which only some file systems can hold
};

/// A row about the folder whose name holds a control character.
Row withTheBadFolder(Row row) {
    // The row comes in by value, so the change is made to a copy that is handed back.
    row.needsTheBadFolder = true;
    return row;
}
// GoogleTest prints a parameter through this operator, so a failure shows the row's title in place
// of its raw members.
std::ostream& operator<<(std::ostream& out, const Row& row) { return out << row.what; }

class BadInputRows : public BadInput, public ::testing::WithParamInterface<Row> {};

// The one body for all rows: it takes a picture of the drive, runs the script, and then checks
// messages, launches and the drive against the row.
TEST_P(BadInputRows, GivesItsMessageAndLosesNothing) {
    const Row& row = GetParam();
    if (row.needsTheBadFolder && !support::foldersHoldNamesWindowsCannot())
        GTEST_SKIP() << "no folder here can hold its name";
    // Taken before the run, and after set-up has made its folders, so that any difference comes
    // from the shell.
    const auto before = tree();
    run(row.script, row.environment);
    const std::string text = transcript();
    // Each search begins where the piece before it was found, so a message that stands only ahead
    // of the raise line does not count for that request.
    std::size_t at = 0;
    for (const std::string& piece : row.shown) {
        at = text.find(piece, at);
        ASSERT_NE(at, std::string::npos) << "missing: " << piece << "\n" << text;
    }
    // An exact comparison also catches a program that was started although the request should have
    // ended earlier.
    EXPECT_EQ(launches(), row.launched) << text;
    EXPECT_EQ(tree(), before) << text;
}

// A refused name must give error 603 without any launch. The name goes into the script as it is,
// so control characters and quotes reach the shell unchanged.
Row creating(const char* what, const std::string& name) {
    return {
        what, "set folder-name " + name + "\nraise new-folder\n", {"raise new-folder", "  error 603"}, ""};
}
// The counterpart for removal, with error 704 and again no launch: the name has to be refused
// before usecheck is asked.
Row removing(const char* what, const std::string& name) {
    return {what,
            "set folder-name " + name + "\nraise remove-folder\n",
            {"raise remove-folder", "  error 704"},
            ""};
}
// The folder list is raised first, so that the index is judged against a filled list and not
// against an empty one.
Row opening(const char* what, const std::string& index) {
    return {what,
            "raise folder-list\nset list-index " + index + "\nraise open-folder\n",
            {"raise open-folder", kNoFolderSelected},
            ""};
}
/// Opens BOOKS2024 with the programs leaving what the environment says.
Row signingOn(const char* what, std::map<std::string, std::string> leave, std::string launched,
              std::vector<std::string> shown = {}) {
    // The raise line goes in front of the row's own pieces, so that they are looked for after the
    // request and not before it.
    shown.insert(shown.begin(), "raise open-folder");
    return {what, "raise folder-list\nselect BOOKS2024\nraise open-folder\n", shown, launched, leave};
}
// Status line and message are one piece, so nothing may stand between them in the transcript.
Row changingPath(const char* what, const std::string& path, const std::string& message) {
    return {what,
            "set data-path " + path + "\nraise path-change\n",
            {"raise path-change", "  data path status: 0001\n  message: " + message + "\n"},
            ""};
}

// Used for both creating and removing, as a name of 41 characters must be refused either way.
const std::string k41 = std::string(41, 'X');
// With "D:\" in front this makes a path of 120 characters, twice the 60 that the message allows.
const std::string k117 = std::string(117, 'L');

// The names cover separators, dot folders, quotes, control characters, device names and an
// existing folder in another case. The last row differs from the others: its name is good, so
// usecheck does run, and the 0a00 it leaves is no number and stops the removal. Tests are named by
// index because GoogleTest accepts no blanks in a test name.
INSTANTIATE_TEST_SUITE_P(
    FolderNames, BadInputRows,
    ::testing::Values(
        creating("create with backslash", "NEW\\BOOKS"), creating("create with slash", "NEW/BOOKS"),
        creating("create dot dot", ".."), creating("create dot", "."),
        creating("create escaping", "..\\ESCAPE"), creating("create quoted", "\"QUOTED\""),
        creating("create control character",
                 "NEW\x01"
                 "BOOKS"),
        creating("create tab", "NEW\tBOOKS"), creating("create delete character", "NEW\x7f"),
        creating("create 41 characters", k41), creating("create existing", "BOOKS2024"),
        creating("create existing other case", "books2024"), creating("create with a dot", "A.B"),
        creating("create with two blanks", "JAN  2026"), creating("create a device name", "CON"),
        creating("create a numbered device", "com1"), removing("remove dot dot", ".."),
        removing("remove dot", "."), removing("remove through dot dot", "BOOKS2024\\.."),
        removing("remove the program folder", "..\\ACCOUNTS"), removing("remove with slash", "A/B"),
        removing("remove quoted", "\"BOOKS2024\""), removing("remove 41 characters", k41),
        removing("remove control character", "BOOKS2024\x01"),
        Row{"usecheck leaves no number",
            "set folder-name BOOKS2024\nraise remove-folder\n",
            {"raise remove-folder", "  error 704"},
            "usecheck\n",
            {{"KV_TEST_USECHECK_CODE", "0a00"}}}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

// The launch logs show how far each request gets. A bad code from signon stops it there, "0 0 "
// from usebegin stops it one program later, and an access level of "a" still runs through to
// useend. Level 9 leads to a program that is not there, which gives error 030 after usebegin.
// Index 3 is blank because the drive holds only two data folders.
INSTANTIATE_TEST_SUITE_P(
    Opening, BadInputRows,
    ::testing::Values(opening("index 0000", "0"), opening("index 0301", "301"), opening("index 9999", "9999"),
                      opening("blank entry", "3"),
                      signingOn("signon leaves 00a0", {{"KV_TEST_SIGNON_CODE", "00a0"}}, "signon\n"),
                      signingOn("signon leaves blanks", {{"KV_TEST_SIGNON_CODE", "    "}}, "signon\n"),
                      signingOn("signon refuses", {{"KV_TEST_SIGNON_CODE", "0001"}}, "signon\n"),
                      signingOn("usebegin leaves 0 0 ", {{"KV_TEST_USEBEGIN_CODE", "0 0 "}},
                                "signon\nusebegin\n"),
                      signingOn("access level not a digit", {{"KV_TEST_SIGNON_LEVEL", "a"}},
                                "signon\nusebegin\npayroll\nuseend\n"),
                      signingOn("limited has no entry", {{"KV_TEST_SIGNON_LEVEL", "9"}}, "signon\nusebegin\n",
                                {"  error 030: ", "\"limited  \" not found in program library"}),
                      Row{"aux-menu with another function code",
                          "set function-code 702\nraise aux-menu\n",
                          {"raise aux-menu", "  error 852"},
                          ""},
                      Row{"pick-run missing",
                          "raise pick-run\n",
                          {"raise pick-run", "  error 030: ", "\"pick-run \" not found in program library"},
                          ""}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

// The expected texts show how a path is named in the message: it ends at the first blank, so
// "D:\NO WHERE" appears as "D:\NO". An existing folder with a control character passes the search
// and fails at the rewrite, with the settings file still unchanged. "D:\ACC*" would match
// ACCOUNTS, yet it is reported as missing.
INSTANTIATE_TEST_SUITE_P(
    DataPaths, BadInputRows,
    ::testing::Values(
        changingPath("missing", "D:\\NOWHERE", "D:\\NOWHERE does not exist."),
        changingPath("missing with a blank", "D:\\NO WHERE", "D:\\NO does not exist."),
        // The message panel shows a control character as '?'.
        changingPath("control character, missing", "D:\\NO\x01PE", "D:\\NO?PE does not exist."),
        withTheBadFolder(changingPath("control character, existing",
                                      "D:\\BAD\x01"
                                      "DIR",
                                      "Error Occured on Rewrite.")),
        changingPath("tab, missing", "D:\\NO\tPE", "D:\\NO?PE does not exist."),
        changingPath("120 characters", "D:\\" + k117, "A data path may have at most 60 characters."),
        changingPath("empty", "", "Type the data path as D:\\FOLDER or \\\\SERVER\\SHARE\\FOLDER."),
        // Found by the search, but not one folder: never saved as the data path.
        changingPath("wildcard matching a folder", "D:\\ACC*", "D:\\ACC* does not exist."),
        changingPath("a file", "D:\\ACCOUNTS\\KV2WIN.INI",
                     "D:\\ACCOUNTS\\KV2WIN.INI is a file, not a folder.")),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

// Where a backslash is an ordinary character, the first name is one single folder and not a path.
// The end of the transcript must still count two folders, so none of the three may take a place in
// the list.
TEST_F(BadInput, FolderNamesNoWindowsFolderCouldHoldAreNotListed) {
    if (!support::foldersHoldNamesWindowsCannot()) GTEST_SKIP() << "no folder here can hold such names";
    // Opened, "X\\..\\BOOKS2025" would sign on to BOOKS2025.
    for (const char* name : {"ACCOUNTS/X\\..\\BOOKS2025", "ACCOUNTS/C:D", "ACCOUNTS/NEW\x01"})
        root.folder(name);
    run("raise folder-list\n");
    EXPECT_NE(transcript().find(
                  "(end of script)\n  data path: \n  folders: 2\n    1: BOOKS2024\n    2: BOOKS2025\n"),
              std::string::npos)
        << transcript();
}

/// A settings file with lines that hold no setting: the path change rewrites
/// the value's line alone, or adds the key, and every other byte of the drive
/// stays as it was.
struct StraySettingsRow {
    std::string before;
    std::string after;
};
// Shows the file's text before the change as the row's title in a failure.
std::ostream& operator<<(std::ostream& out, const StraySettingsRow& row) { return out << row.before; }

// A separate suite, as its rows expect the drive to change in one file, where those of
// BadInputRows expect no change at all.
class BadInputStraySettings : public BadInput, public ::testing::WithParamInterface<StraySettingsRow> {};

TEST_P(BadInputStraySettings, PathChangeRewritesOnlyTheValuesLine) {
    // Replaces the settings file from set-up before the picture is taken, so the expected map
    // starts from the row's own text.
    root.file("ACCOUNTS/KV2WIN.INI", GetParam().before);
    std::map<std::string, std::string> expected = tree();
    // The keys of the picture use the platform's separator, so the path is converted before the
    // lookup; otherwise the brackets would add a second entry.
    std::string& settings = expected[fs::path("ACCOUNTS/KV2WIN.INI").make_preferred().string()];
    // The first colon is the one after the permission bits, as these are digits only. The colon in
    // "D:" comes later and is not touched.
    settings = settings.substr(0, settings.find(':') + 1) + GetParam().after;  // the permission bits stay
    // The data path is raised again after the change, so the transcript ends with the path as the
    // shell now knows it.
    run("set data-path D:\\ACCOUNTS\\BOOKS2024\nraise path-change\nraise data-path\n");
    EXPECT_NE(transcript().find("(end of script)\n  data path: D:\\ACCOUNTS\\BOOKS2024\n"), std::string::npos)
        << transcript();
    EXPECT_EQ(tree(), expected);
}

// Texts with a zero byte need their length, as a plain literal would end at that byte. 26 is the
// 25 characters of the first line plus the zero byte, and 36 the same after the path has grown by
// the 10 of "\BOOKS2024". Where the key is absent it is added at the top, ahead of any section.
INSTANTIATE_TEST_SUITE_P(
    Rows, BadInputStraySettings,
    ::testing::Values(StraySettingsRow{"[Paths\nPayroll-Path=D:\\ACCOUNTS\n",
                                       "[Paths\nPayroll-Path=D:\\ACCOUNTS\\BOOKS2024\n"},
                      StraySettingsRow{"no equals sign\n",
                                       "Payroll-Path=D:\\ACCOUNTS\\BOOKS2024\nno equals sign\n"},
                      StraySettingsRow{std::string("Payroll-Path=D:\\ACCOUNTS\n\0\n", 26),
                                       std::string("Payroll-Path=D:\\ACCOUNTS\\BOOKS2024\n\0\n", 36)},
                      StraySettingsRow{"[A]\nx=1\n[A]\ny=2\n",
                                       "Payroll-Path=D:\\ACCOUNTS\\BOOKS2024\n[A]\nx=1\n[A]\ny=2\n"}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

// A folder in the place of the settings file makes the rewrite fail. The folder must still be
// there afterwards, with nothing put beside it.
TEST_F(BadInput, PathChangeOverASettingsFolderKeepsIt) {
    fs::remove(root / "ACCOUNTS/KV2WIN.INI");
    root.folder("ACCOUNTS/KV2WIN.INI");
    const auto before = tree();
    run("set data-path D:\\ACCOUNTS\\BOOKS2024\nraise path-change\n");
    EXPECT_NE(transcript().find("  message: Error Occured on Rewrite.\n"), std::string::npos) << transcript();
    EXPECT_EQ(tree(), before);
}

/// A settings file start-up gets no data path from: the message on standard
/// error, the current directory as program folder, the file untouched.
class BadInputUnreadableSettings : public BadInput {
protected:
    // Call it after the settings file has been spoiled, as the picture of the drive is taken here.
    // The message is looked for on standard error and the resulting path in the transcript.
    void expectDefaultFolder() {
        const auto before = tree();
        run("raise data-path\n");
        EXPECT_NE(
            last.errors.find("Default-Path in D:\\ACCOUNTS\\KV2WIN.INI does not exist. Using default file"),
            std::string::npos)
            << last.errors;
        EXPECT_NE(transcript().find("(end of script)\n  data path: D:\\ACCOUNTS\n"), std::string::npos)
            << transcript();
        EXPECT_EQ(tree(), before);
    }
};

TEST_F(BadInputUnreadableSettings, Missing) {
    fs::remove(root / "ACCOUNTS/KV2WIN.INI");
    expectDefaultFolder();
}

// The key has a blank where the equals sign belongs, so it sets nothing. The length 35 covers the
// whole text, including the zero byte in the third line and the control character at its end.
TEST_F(BadInputUnreadableSettings, NoSettingAmongStrayLines) {
    root.file("ACCOUNTS/KV2WIN.INI", std::string("[Paths\nPayroll-Path D:\\BAD\x01"
                                                 "DIR\n\0=\n\x1a",
                                                 35));
    expectDefaultFolder();
}

TEST_F(BadInputUnreadableSettings, AFolder) {
    fs::remove(root / "ACCOUNTS/KV2WIN.INI");
    root.folder("ACCOUNTS/KV2WIN.INI");
    expectDefaultFolder();
}

// The file names D:\BOOKS2024, so a data path of D:\ACCOUNTS proves that its content was not used.
// The picture also holds the permission bits, so a shell that changed the mode to read the file
// would fail the comparison.
TEST_F(BadInputUnreadableSettings, ModeNone) {
    if (const auto why = support::whyModesDoNotBind()) GTEST_SKIP() << *why << "; the AFolder row stands in";
    root.file("ACCOUNTS/KV2WIN.INI", "Payroll-Path=D:\\BOOKS2024\n");
    fs::permissions(root / "ACCOUNTS/KV2WIN.INI", fs::perms::none);
    expectDefaultFolder();
}

}  // namespace
}  // namespace kv
