// kvshell --check on the real host: a sound installation (a copy of the demo
// suite's programs, a settings file, the data path) and each kind of fault
// an administrator meets, by exit code and by the line that names it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "support/process_runner.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The source of the copies; the tests delete and add programs only in their own copy.
const fs::path kDemoPrograms = fs::path(KV_DEMO_PROGRAMS_DIR) / "suite";
using support::programFile;

/// A sound installation in a temporary folder, drive D: a copy of the demo
/// suite's programs, a settings file naming the data path, a dialog script,
/// a help file and viewer.
struct Installation {
    // Each Installation has its own folder and environment, so a test can break one thing without
    // touching another test. The data path D:\PAYROLL exists because BOOKS2024 is made below it.
    Installation() {
        root.folder("programs");
        // Copies the entries of one level, without going into subfolders, and under their own
        // names.
        for (const fs::directory_entry& entry : fs::directory_iterator(kDemoPrograms))
            fs::copy_file(entry.path(), root / "programs" / entry.path().filename());
        root.folder("PAYROLL/BOOKS2024");
        root.file("KV2WIN.INI", "[Settings]\nPayroll-Path=D:\\PAYROLL\n");
        root.file("run.kvs", "raise exit\n");
        root.file("kvalhp.chm", "ITSF");
        environment = {{"KV_DRIVES", "D=" + root.path().string()},
                       {"KV_PATH", (root / "programs").string()},
                       {"KV_DIALOG_SCRIPT", (root / "run.kvs").string()},
                       {"KV_HELP_VIEWER", "/bin/true"}};
    }
    // Runs the shell in the root of drive D with the environment as it is at that moment, so
    // changes have to be made before the call. It asserts nothing itself; exit code and output are
    // left to the caller.
    support::ProcessRun check(std::vector<std::string> options = {"--check"}) const {
        return support::runProcess(KV_SHELL_BINARY, root.path(), environment, options);
    }
    fs::path programs() const { return root / "programs"; }

    // The folder belongs to this object, so paths taken from it are of use only while the
    // Installation lives.
    support::TemporaryFolder root;
    std::map<std::string, std::string> environment;
};

// The base line for the tests below: with nothing broken, the exit code is 0 and each part is
// listed as ok. A fault that showed up here would make the single-fault tests meaningless.
TEST(CheckEndToEnd, ASoundInstallationStartsCleanly) {
    const Installation world;
    const support::ProcessRun run = world.check();
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("The suite would start cleanly."));
    // The folders of KV_PATH by their own name, not that of the data path's program folder.
    EXPECT_THAT(run.output, HasSubstr("\nKV_PATH folders"));
    EXPECT_THAT(run.output, HasSubstr("  ok    " + world.programs().string() + " readable"));
    EXPECT_THAT(run.output, HasSubstr("ok    KV_PATH folders    no name is ambiguous"));
    EXPECT_THAT(run.output, HasSubstr("ok    payroll "));
    EXPECT_THAT(run.output, HasSubstr("COBOL module"));
    EXPECT_THAT(run.output, HasSubstr("ok    Payroll-Path       D:\\PAYROLL"));
    EXPECT_THAT(run.output, HasSubstr("scripted dialog"));
    EXPECT_THAT(run.output, HasSubstr("ok    lookup cache"));
    // The help file as a person writes its path (DSONLINE's command names D://kvalhp.chm).
    EXPECT_THAT(run.output, HasSubstr("ok    help file          D:\\kvalhp.chm ("));
}

// Without a dialog script the check turns to the terminal dialog. It cannot be tried through
// pipes, so it has to appear as a note and leave the exit code at 0.
TEST(CheckEndToEnd, RunFromAScriptASoundSiteIsCleanAndTheTerminalDialogIsANote) {
    if (!support::hasTerminalDialog()) GTEST_SKIP() << "this Windows build has no terminal dialog";
    const struct {
        std::string term, noColour, traits;
    } cases[] = {
        // The colours that TERM's description gives, though this run has no terminal.
        {"xterm", "", ", 8 colours, no terminal"},
        {"no-such-terminal", "", ", no colours, no terminal"},
        {"xterm", "1", ", no colours (NO_COLOR is set), no terminal"},
    };
    for (const auto& c : cases) {
        Installation world;
        world.environment.erase("KV_DIALOG_SCRIPT");
        world.environment["TERM"] = c.term;
        // An empty NO_COLOR counts as not set: the first case still reports 8 colours, and only
        // the value "1" turns them off.
        world.environment["NO_COLOR"] = c.noColour;
        const support::ProcessRun run = world.check();  // standard input and output are pipes here
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output,
                    HasSubstr("note  terminal dialog    not checked here (no terminal): the clerks' "
                              "terminals need a TERM that terminfo knows and 80x24 at least; here TERM=" +
                              c.term));
        EXPECT_THAT(run.output, HasSubstr("TERM=" + c.term + c.traits));
        // The JSON form must agree that a note does not make the installation unclean.
        const support::ProcessRun json = world.check({"--check", "--json"});
        EXPECT_TRUE(nlohmann::json::parse(json.output)["clean"].get<bool>()) << json.output;
    }
}

TEST(CheckEndToEnd, TheMessageOfAMissingSettingsFileIsWholeAndNamesTheFile) {
    // Longer than the 80 characters of the message panel, which cut it.
    Installation world;
    // The folder has 43 characters, which makes the whole message 105 long: 16 before the path, 43
    // and 11 for the path, and 35 after it. A text cut at 80 could not contain the expected end.
    const std::string folder = "D:\\" + std::string(40, 'S');
    world.root.folder(std::string(40, 'S'));
    world.environment["KV_INI_DIR"] = folder;
    const support::ProcessRun run = world.check();
    EXPECT_THAT(run.output, HasSubstr("FAULT message            Default-Path in " + folder +
                                      "\\KV2WIN.INI does not exist. Using default file"));
    // The line names the file twice, as the shell sees it on drive D and as the host knows it, so
    // both forms are built here.
    const std::string host = (world.root / std::string(40, 'S') / "KV2WIN.INI").string();
    EXPECT_THAT(run.output,
                HasSubstr("FAULT settings file      " + folder + "\\KV2WIN.INI (" + host + "): not read"));
}

// A file that can be read but not written is enough for a start, so the exit code stays 0 and only
// the lost path change is noted.
TEST(CheckEndToEnd, AReadOnlySettingsFileIsANoteThatThePathStays) {
    Installation world;
    const fs::path settings = world.root / "KV2WIN.INI";
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(settings, writable, fs::perm_options::remove);  // on Windows: the read-only attribute
    const support::ProcessRun run = world.check();
    // Write permission is given back before the first assertion, which could leave the test early.
    // On Windows a file with the read-only attribute cannot be deleted, so the temporary folder
    // could not be cleared.
    fs::permissions(settings, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("note  settings file      D:\\KV2WIN.INI is read-only: the data path cannot be "
                          "changed from the dialog"));
}

// Two ways to have no cache: the named folder is really a file, or no variable names a folder.
// Both only make starts slower, so the check stays at exit code 0.
TEST(CheckEndToEnd, ALookupCacheThatKeepsNothingIsANoteNotAFault) {
    const std::string slower = " (every start reads its KV_PATH folders whole)";
    Installation notAFolder;
    const fs::path file = notAFolder.root.file("cache", "");
    notAFolder.environment["KV_CACHE_DIR"] = file.string();
    Installation noFolderNamed;
    // Set to empty and not just left out, so that values inherited from the machine running the
    // test cannot name a folder.
    for (const char* variable : {"KV_CACHE_DIR", "XDG_CACHE_HOME", "HOME", "LOCALAPPDATA"})
        noFolderNamed.environment[variable] = "";
    const struct {
        // A reference, so that the case uses the Installation above with its folder and does not
        // copy it.
        const Installation& world;
        std::string line;
    } cases[] = {
        {notAFolder, "note  lookup cache       " + file.string() + ": cannot be made" + slower},
        {noFolderNamed,
         "note  lookup cache       none: KV_CACHE_DIR, XDG_CACHE_HOME and HOME name no folder" + slower},
    };
    for (const auto& c : cases) {
        const support::ProcessRun run = c.world.check();
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.line));
    }
}

// The reason stands at the end of the line, after the host path in brackets, so the test compares
// the line's end and not just any place in the output.
TEST(CheckEndToEnd, AHelpFileThatCannotBeReadIsANoteThatSaysWhy) {
    const struct {
        const char* what;
        void (*make)(Installation&);
        std::string end;
    } cases[] = {
        {"missing", [](Installation& t) { fs::remove(t.root / "kvalhp.chm"); }, "): missing"},
        {"a folder",
         [](Installation& t) {
             // The file has to go first, as a folder cannot be made under a name that a file
             // holds. Making html below it creates kvalhp.chm as a folder on the way.
             fs::remove(t.root / "kvalhp.chm");
             t.root.folder("kvalhp.chm/html");
         },
         "): a folder, not a help file"},
    };
    for (const auto& c : cases) {
        Installation world;
        c.make(world);
        const support::ProcessRun run = world.check();
        EXPECT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
        std::string output = run.output;
        std::erase(output, '\r');  // Windows ends its lines with CR LF
        const std::size_t line = output.find("note  help file          D:\\kvalhp.chm (");
        ASSERT_NE(line, std::string::npos) << c.what << "\n" << output;
        // Takes as many characters before the line's end as the reason has: for "): missing" these
        // are the last 10. Text after the reason would shift them and fail the comparison.
        EXPECT_EQ(output.substr(output.find('\n', line) - c.end.size(), c.end.size()), c.end) << c.what;
    }
}

// Each case breaks one thing in a fresh installation and expects exit code 1, a line that names
// the fault and the closing verdict. To add a kind of fault, add a case with the change and a text
// that only this fault prints.
TEST(CheckEndToEnd, EachKindOfFaultIsNamedAndTheExitCodeIsOne) {
    using I = Installation;
    struct Case {
        const char* what;
        std::function<void(I&)> make;
        std::string line;
    };
    const Case cases[] = {
        {"missing folder", [](I& t) { t.environment["KV_PATH"] = (t.root / "nope").string(); }, "missing"},
        {"missing program", [](I& t) { fs::remove(t.programs() / programFile("payroll")); },
         "FAULT payroll "},
        {"case clash",
         [](I& t) {
             // Two files whose names differ only in case make the program name ambiguous.
             fs::copy_file(t.programs() / programFile("signon"), t.programs() / programFile("SIGNON"));
         },
         programFile("SIGNON")},
        {"a site's file in place of a built-in, without its entry",
         [](I& t) {
             // The copy has the file name readcfg but the content of hrsub, so the file is found
             // and the entry of that name is not.
             fs::copy_file(t.programs() / programFile("hrsub"), t.programs() / programFile("readcfg"));
         },
         "has no entry readcfg"},
        {"missing settings", [](I& t) { fs::remove(t.root / "KV2WIN.INI"); }, "not read"},
        {"data path missing", [](I& t) { fs::remove_all(t.root / "PAYROLL"); }, "no such folder"},
        {"unreadable dialog script", [](I& t) { fs::remove(t.root / "run.kvs"); }, "cannot be read"},
        {"help viewer missing", [](I& t) { t.environment["KV_HELP_VIEWER"] = (t.root / "noview").string(); },
         "does not exist (F1 shows no pages)"},
        {"help viewer a folder", [](I& t) { t.environment["KV_HELP_VIEWER"] = t.programs().string(); },
         "is a folder (F1 shows no pages)"},
        {"help viewer not executable",
         [](I& t) { t.environment["KV_HELP_VIEWER"] = (t.root / "KV2WIN.INI").string(); },
         "is not executable (F1 shows no pages)"},
        {"trace not writable",
         [](I& t) { t.environment["KV_TRACE"] = (t.root / "no-folder" / "trace.log").string(); },
         "cannot be written: no trace is kept"},
    };
    for (const Case& c : cases) {
        // A Windows folder holds one spelling of a name: no clash can be made there.
        if (std::string_view(c.what) == "case clash" && !support::foldersTellCaseApart()) continue;
        // Without mode bits a file's name says whether it runs.
        if (std::string_view(c.what) == "help viewer not executable" && !support::modeBitsExist()) continue;
        Installation world;
        c.make(world);
        // The change is made before this run, so the check meets the installation already broken.
        const support::ProcessRun run = world.check();
        ASSERT_TRUE(run.exited) << c.what;
        EXPECT_EQ(run.exitCode, 1) << c.what << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.line)) << c.what;
        EXPECT_THAT(run.output, HasSubstr("the suite would not start cleanly")) << c.what;
    }
}

// The byte C4 is the letter Ä in Windows-1252 and becomes the two bytes C3 84 in UTF-8. The test
// follows this one letter through the text output, an ASCII locale and the JSON.
TEST(CheckEndToEnd, AWindows1252SettingsFileIsShownInTheTerminalsCharactersAndTheJsonInUtf8) {
    Installation world;
    world.root.file("KV2WIN.INI", "[Settings]\nPayroll-Path=D:\\GEH\xC4LTER\n");
    world.environment["LC_ALL"] = "C.UTF-8";
    const support::ProcessRun run = world.check();
    EXPECT_THAT(run.output, HasSubstr("Payroll-Path       D:\\GEH\xC3\x84LTER"));
    // In UTF-8 the byte before the L is 84, so C4 followed by L can only come from an unconverted
    // path.
    EXPECT_EQ(run.output.find("\xC4L"), std::string::npos);  // no raw Windows-1252 byte
    if (support::localeChoosesTheCharacters()) {
        world.environment["LC_ALL"] = "C";  // ASCII: what it cannot hold is a '?'
        EXPECT_THAT(world.check().output, HasSubstr("Payroll-Path       D:\\GEH?LTER"));
    }
    const support::ProcessRun json = world.check({"--check", "--json"});
    const nlohmann::json document = nlohmann::json::parse(json.output);  // valid UTF-8, else it throws
    // JSON escapes the backslash, so the path has two of them here where the text output has one.
    EXPECT_THAT(json.output, HasSubstr("D:\\\\GEH\xC3\x84LTER"));
    EXPECT_FALSE(document["clean"].get<bool>());  // no such data path
}

// The text form and the JSON form are run on the same broken installation and must give the same
// exit code.
TEST(CheckEndToEnd, JsonSaysTheSameForScripts) {
    const Installation world;
    // The object is const, but the folder on disk is not, so a program can still be removed.
    fs::remove(world.programs() / programFile("payroll"));
    const support::ProcessRun run = world.check();
    const support::ProcessRun json = world.check({"--check", "--json"});
    ASSERT_TRUE(json.exited);
    EXPECT_EQ(json.exitCode, run.exitCode);
    const nlohmann::json document = nlohmann::json::parse(json.output);
    EXPECT_FALSE(document["clean"].get<bool>());
    EXPECT_EQ(document["faults"].get<int>(), 1);
    // Stays false when payroll is not listed at all, so a missing item fails the test just as a
    // wrong state does.
    bool named = false;
    for (const auto& section : document["sections"])
        for (const auto& item : section["items"])
            if (item["name"] == "payroll") named = item["state"] == "fault";
    EXPECT_TRUE(named) << json.output;
}

// These options have to work without an installation: the folder is empty and no variables are
// passed.
TEST(CheckKvshellOptions, HelpVersionAndAnUnknownOption) {
    const support::TemporaryFolder folder;
    const support::ProcessRun help = support::runProcess(KV_SHELL_BINARY, folder.path(), {}, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("Usage: kvshell"));
    EXPECT_THAT(help.output, HasSubstr("KV_PATH"));
    const support::ProcessRun version =
        support::runProcess(KV_SHELL_BINARY, folder.path(), {}, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_THAT(version.output, HasSubstr("Version 20.04, Version Date 2025/09/05, July 2025"));
    EXPECT_THAT(version.output, HasSubstr("built from commit "));
    const support::ProcessRun unknown = support::runProcess(KV_SHELL_BINARY, folder.path(), {}, {"--fly"});
    // Exit code 2 sets a wrong call apart from the 1 of a faulty installation. Message and usage
    // go to standard error, so a script that reads standard output gets nothing it could take for
    // a result.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.output, "");
    EXPECT_THAT(unknown.errors, HasSubstr("unknown option '--fly'"));
    EXPECT_THAT(unknown.errors, HasSubstr("Usage: kvshell"));
}

}  // namespace
}  // namespace kv
