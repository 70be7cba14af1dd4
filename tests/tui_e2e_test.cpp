// The terminal dialog end to end: the real kvshell on a copy of the demo,
// inside a private tmux server, driven by keys and read from the screen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "builtins/dialog/logic/widgets.hpp"
#include "support/eventually.hpp"
#include "support/help_file_compiler.hpp"
#include "support/process_runner.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

bool haveTmux() { return run("command -v tmux").find("tmux") != std::string::npos; }

using kv::support::eventually;

/// A shell command unsetting every KV_* variable this process runs with, which
/// the tmux server and the pane's shell inherit.
std::string unsetInheritedKvVariables() {
    std::string names;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        const std::string_view name = variable.substr(0, variable.find('='));
        constexpr std::string_view kShellNameCharacters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
        const bool shellName = name.find_first_not_of(kShellNameCharacters) == std::string_view::npos;
        if (name.starts_with("KV_") && shellName) names.append(" ").append(name);
    }
    return names.empty() ? "" : "unset" + names + "; ";
}

/// A fresh copy of the bundled demo data in a temporary folder, with the
/// help file compiled from the demo's pages.
class DemoCopy {
public:
    DemoCopy() {
        fs::copy(fs::path(KV_SOURCE_DIR) / "demo" / "data", folder_.path(), fs::copy_options::recursive);
        fs::copy_file(KV_DEMO_HELP_FILE, folder_.path() / "kvalhp.chm");
    }
    const fs::path& path() const { return folder_.path(); }

private:
    kv::support::TemporaryFolder folder_;
};

/// kvshell in a tmux pane of its own server; the pane stays after kvshell
/// ends and shows its exit status.
class ShellInTmux {
public:
    using Environment = std::map<std::string, std::string>;

    /// `before`: shell commands of the pane's shell before kvshell starts
    /// ("trap '' HUP; ", as a start script that ignores hang-ups).
    /// `arguments`: kvshell's, as the pane's shell reads them ("--check").
    ShellInTmux(const DemoCopy& demo, int cols, int rows, const Environment& extra = {},
                const std::string& before = "", const std::string& arguments = "") {
        static std::atomic<int> counter{0};
        tmux_ =
            "tmux -L kvtui-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + " -f /dev/null ";
        Environment environment = {
            {"KV_DRIVES", "D=" + demo.path().string()},
            {"KV_PATH", std::string(KV_DEMO_PROGRAMS_DIR) + "/suite"},
            {"TERM", "tmux-256color"},
            {"LANG", "C.UTF-8"},
            // Under ASan: what ncurses itself keeps is no leak of ours (see the file).
            {"LSAN_OPTIONS",
             "suppressions=" + std::string(KV_SOURCE_DIR) + "/tests/lsan-ncurses.supp:print_suppressions=0"},
        };
        for (const auto& [name, value] : extra) environment[name] = value;
        environment = kv::support::runEnvironment(environment, cache_.path());
        // Only the variables of the demo: a KV_DIALOG_SCRIPT of the caller would replace the terminal dialog.
        // The pane's shell outlives a Ctrl+C that ends kvshell, to show how it ended.
        std::string shell = "trap true INT; " + before;
        shell += unsetInheritedKvVariables() + "cd '" + demo.path().string() + "' &&";
        for (const auto& [name, value] : environment) shell += " " + name + "='" + value + "'";
        // "\\$?": the pane's shell expands it, not the one that starts tmux.
        // The status also in a file, for a test whose terminal is gone when kvshell ends.
        shell += " '" + std::string(KV_SHELL_BINARY) + "' " + arguments +
                 "; status=\\$?; echo KVSHELL-EXIT=\\$status; echo \\$status > '" +
                 (cache_.path() / "exit-status").string() + "'; exec cat";
        run(tmux_ + "new-session -d -s main -x " + std::to_string(cols) + " -y " + std::to_string(rows) +
            " \"" + shell + "\"");
    }
    /// Whatever still runs in the pane is killed before the server goes: a
    /// kvshell that only saw its terminal close would end by its normal
    /// exit, and the sanitizers' leak check there can hang for ever when the
    /// terminal's hang-up reaches it half-way, outliving the tests.
    ~ShellInTmux() {
        const std::string pane = run(tmux_ + "display -p -t main '#{pane_pid}' 2>/dev/null");
        if (const int session = std::atoi(pane.c_str()); session > 1)
            run("pkill -KILL -s " + std::to_string(session));
        run(tmux_ + "kill-server 2>/dev/null");
    }

    std::string screen() const { return run(tmux_ + "capture-pane -p -t main"); }
    /// The screen with its attributes and colours as escape sequences.
    std::string screenWithAttributes() const { return run(tmux_ + "capture-pane -e -p -t main"); }
    /// kvshell's exit status as the pane's shell wrote it; empty until it has ended.
    std::string exitStatus() const {
        const std::string text = kv::support::readFile(cache_.path() / "exit-status");
        return text.substr(0, text.find('\n'));
    }
    /// The process id of kvshell, the pane shell's child; empty when none runs.
    std::string shellPid() const {
        const std::string pane = run(tmux_ + "display -p -t main '#{pane_pid}'");
        const std::string id = pane.substr(0, pane.find('\n'));
        const std::string children = kv::support::readFile(fs::path("/proc") / id / "task" / id / "children");
        return children.substr(0, children.find(' '));
    }
    /// Closes the terminal: the tmux server and its pane's terminal go, as when a clerk closes the window.
    void closeTerminal() const { run(tmux_ + "kill-server 2>/dev/null"); }
    /// Keys by tmux name ("F5", "M-n", "Enter"), separated by blanks.
    void keys(const std::string& keys) const { run(tmux_ + "send-keys -t main " + keys); }
    /// Text typed as it stands.
    void type(const std::string& text) const { run(tmux_ + "send-keys -t main -l '" + text + "'"); }
    /// Goes to a field by its hotkey and replaces what it holds by `text`.
    void retype(const std::string& hotkey, const std::string& text) const {
        keys(hotkey + " End");
        run(tmux_ + "send-keys -t main -N 130 BSpace");
        type(text);
    }
    void resize(int cols, int rows) const {
        run(tmux_ + "resize-window -t main -x " + std::to_string(cols) + " -y " + std::to_string(rows));
    }
    /// Writes to the pane's terminal behind kvshell's back, as a stray program would.
    void scribble(const std::string& text) const {
        const std::string tty = run(tmux_ + "display-message -p -t main '#{pane_tty}'");
        std::ofstream(tty.substr(0, tty.find('\n'))) << text << std::flush;
    }
    /// Polls the screen until it holds `text`; false after the timeout.
    bool waitFor(const std::string& text) const {
        return eventually([&] { return screen().find(text) != std::string::npos; });
    }
    bool waitUntilGone(const std::string& text) const {
        return eventually([&] { return screen().find(text) == std::string::npos; });
    }
    /// The main dialog is up, waiting for the clerk.
    bool waitForDialog() const { return waitFor("[Exit]") && waitFor("Payroll and personnel: start"); }

private:
    kv::support::TemporaryFolder cache_;  ///< the run's lookup cache: none of the user's
    std::string tmux_;
};

/// A row of the folder list shows `name`, selected (">") or not; the folder
/// name field may hold it too.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

bool listed(const std::string& screen, const std::string& name) {
    return screen.find("\u2502 " + name + " ") != std::string::npos ||
           screen.find("\u2502>" + name + " ") != std::string::npos;
}

class TuiEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    }
    /// A launched program shows its screen and waits for Enter; true when
    /// the dialog is back after it.
    static bool backToDialog(const ShellInTmux& shell) {
        if (!shell.waitFor("Press Enter to go back")) return false;
        shell.keys("Enter");
        return shell.waitForDialog();
    }
    /// Opens the folder selected in the list (focused) as `user`; true when
    /// the main program shows that user and waits for Enter.
    static bool signOn(const ShellInTmux& shell, const std::string& user) {
        shell.keys("Enter");
        if (!shell.waitFor("User name:")) return false;
        shell.type(user);
        shell.keys("Enter");
        return shell.waitFor("Press Enter to go back") && shell.waitFor("User              " + user);
    }

    DemoCopy demo;
};

TEST_F(TuiEndToEnd, TheSmallestScreenHoldsEveryRequestAndField) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    const std::string screen = shell.screen();
    for (const kv::dialog::Widget& w : kv::dialog::widgets()) {
        const std::string label(w.label);
        const std::string shown = w.kind == kv::dialog::Widget::Kind::Button ? "[" + label + "]" : label;
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    }
    EXPECT_NE(screen.find("F10 Exit"), std::string::npos);
}

TEST_F(TuiEndToEnd, TheDataPathAndTheFoldersAreShownAtStart) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("BOOKS2024")) << shell.screen();
    const std::string screen = shell.screen();
    EXPECT_NE(screen.find("[D:\\PAYROLL "), std::string::npos) << screen;
    EXPECT_TRUE(listed(screen, "BOOKS2024")) << screen;
    EXPECT_TRUE(listed(screen, "NORTHWIND")) << screen;
    EXPECT_FALSE(listed(screen, "ARCHIVE.OLD")) << screen;
    EXPECT_NE(screen.find("Data folders (2)"), std::string::npos) << screen;
}

TEST_F(TuiEndToEnd, RefreshListsTheDemoFoldersWithoutTheArchive) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    fs::create_directory(demo.path() / "PAYROLL" / "ACME");
    shell.keys("F5");
    ASSERT_TRUE(shell.waitFor("ACME")) << shell.screen();
    EXPECT_TRUE(listed(shell.screen(), "NORTHWIND"));
    EXPECT_EQ(shell.screen().find("ARCHIVE"), std::string::npos);
}

TEST_F(TuiEndToEnd, ADataPathChangeListsTheNewFoldersAndAFailedOneKeepsTheList) {
    fs::create_directories(demo.path() / "OTHER" / "ACME");
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    const std::string mark = "The last data path change failed";

    shell.retype("M-p", "D:\\OTHER");
    shell.keys("M-h");
    ASSERT_TRUE(eventually([&] { return listed(shell.screen(), "ACME"); })) << shell.screen();
    EXPECT_FALSE(listed(shell.screen(), "NORTHWIND")) << shell.screen();

    shell.retype("M-p", "D:\\NOPE");
    shell.keys("M-h");
    ASSERT_TRUE(shell.waitFor("D:\\NOPE does not exist.")) << shell.screen();
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitFor(mark)) << shell.screen();
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    EXPECT_TRUE(listed(shell.screen(), "ACME")) << shell.screen();

    shell.retype("M-p", "D:\\PAYROLL");
    shell.keys("M-h");
    ASSERT_TRUE(eventually([&] { return listed(shell.screen(), "NORTHWIND"); })) << shell.screen();
    EXPECT_EQ(shell.screen().find(mark), std::string::npos) << shell.screen();
    EXPECT_FALSE(listed(shell.screen(), "ACME")) << shell.screen();
}

TEST_F(TuiEndToEnd, AFolderIsCreatedOpenedAndRemoved) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    const fs::path folder = demo.path() / "PAYROLL" / "WESTWIND";

    shell.keys("M-m");
    shell.type("WESTWIND");
    shell.keys("M-n");  // creates it, sets it up and runs payroll on it as the supervisor
    ASSERT_TRUE(shell.waitFor("User              SUPERVISOR")) << shell.screen();
    EXPECT_TRUE(fs::exists(folder / "master.dat"));
    ASSERT_TRUE(backToDialog(shell)) << shell.screen();
    shell.keys("F5");
    ASSERT_TRUE(eventually([&] { return listed(shell.screen(), "WESTWIND"); })) << shell.screen();

    shell.keys("M-l End");  // the new folder sorts last
    ASSERT_TRUE(signOn(shell, "CLERK")) << shell.screen();
    ASSERT_TRUE(backToDialog(shell)) << shell.screen();

    shell.keys("M-v");
    ASSERT_TRUE(shell.waitFor("Remove the data folder WESTWIND")) << shell.screen();
    shell.keys("y");
    ASSERT_TRUE(backToDialog(shell)) << shell.screen();
    EXPECT_FALSE(fs::exists(folder));
    shell.keys("F5");
    EXPECT_TRUE(eventually([&] { return !listed(shell.screen(), "WESTWIND"); })) << shell.screen();
    EXPECT_TRUE(listed(shell.screen(), "NORTHWIND")) << shell.screen();
    shell.keys("F10");
    EXPECT_TRUE(shell.waitFor("KVSHELL-EXIT=0")) << shell.screen();
}

TEST_F(TuiEndToEnd, ALaunchedProgramReadsTheLineTypedAtTheTerminal) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-l End");
    ASSERT_TRUE(signOn(shell, "GUEST")) << shell.screen();
    const std::string screen = shell.screen();
    EXPECT_NE(screen.find("limited"), std::string::npos) << screen;  // GUEST gets the read-only program
    EXPECT_NE(screen.find("Data folder name  NORTHWIND"), std::string::npos) << screen;
    EXPECT_TRUE(backToDialog(shell)) << shell.screen();
}

TEST_F(TuiEndToEnd, CobolScreenProgramsGetTheTerminalAndTheDialogIsWholeAfterwards) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-l End Enter");  // signon, a COBOL screen program
    ASSERT_TRUE(shell.waitFor("User name: __________")) << shell.screen();
    shell.type("clerk");
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitFor("=== payroll: the payroll program, full access ===")) << shell.screen();
    ASSERT_TRUE(shell.waitFor("User              CLERK")) << shell.screen();
    shell.resize(100, 30);  // while the program has the terminal
    ASSERT_TRUE(backToDialog(shell)) << shell.screen();
    std::string screen = shell.screen();
    EXPECT_EQ(screen.find("payroll"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("User name"), std::string::npos) << screen;
    // The dialog took the new size: its rule spans the wider window.
    EXPECT_TRUE(shell.waitFor(repeated("\u2500", 100))) << screen;

    // aux-menu stays loaded: its WORKING-STORAGE counts on; keys work between.
    for (const char* count : {"Launched    1 time(s)", "Launched    2 time(s)"}) {
        shell.retype("M-c", "0701");
        shell.keys("M-a");
        ASSERT_TRUE(shell.waitFor(count)) << shell.screen();
        ASSERT_TRUE(backToDialog(shell)) << shell.screen();
    }
    shell.keys("F5");
    EXPECT_TRUE(shell.waitForDialog()) << shell.screen();
    shell.keys("F10");
    EXPECT_TRUE(shell.waitFor("KVSHELL-EXIT=0")) << shell.screen();
}

TEST_F(TuiEndToEnd, NewAndRemoveRefreshTheListAndTheStatusLineSaysWhatWorked) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-m");
    shell.type("WESTWIND");
    shell.keys("Enter");  // Enter in the folder name field creates the folder
    ASSERT_TRUE(shell.waitFor("User              SUPERVISOR")) << shell.screen();
    ASSERT_TRUE(backToDialog(shell)) << shell.screen();
    EXPECT_TRUE(shell.waitFor("Folder WESTWIND created")) << shell.screen();
    EXPECT_TRUE(listed(shell.screen(), "WESTWIND")) << shell.screen();
    // The folder made is the one the list shows chosen, as the folder name field does.
    EXPECT_NE(shell.screen().find("\u2502>WESTWIND"), std::string::npos) << shell.screen();

    shell.keys("M-v");
    ASSERT_TRUE(shell.waitFor("Remove the data folder WESTWIND")) << shell.screen();
    shell.keys("y");
    ASSERT_TRUE(backToDialog(shell)) << shell.screen();  // drop-set shows what it removed
    ASSERT_TRUE(shell.waitFor("Folder WESTWIND removed")) << shell.screen();
    EXPECT_FALSE(listed(shell.screen(), "WESTWIND")) << shell.screen();

    // A folder that is not listed is refused before anything is asked or run.
    shell.retype("M-m", "NOPE");
    shell.keys("M-v");
    ASSERT_TRUE(shell.waitFor("No data folder NOPE exists.")) << shell.screen();
    EXPECT_NE(shell.screen().find("Error 704"), std::string::npos) << shell.screen();
}

TEST_F(TuiEndToEnd, AStatusLongerThanTheLineIsShortenedBetweenFoldersAndWords) {
    const std::string path =
        "D:\\OTHER\\COMPANIES-OF-THE-NORTH\\QUARTERLY-REPORTS\\ACME-25-26";  // 60, the most kept
    fs::create_directories(demo.path() / "OTHER" / "COMPANIES-OF-THE-NORTH" / "QUARTERLY-REPORTS" /
                           "ACME-25-26" / "BOOKS2025");
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-p");
    shell.type(path);
    shell.keys("Enter");
    // 81 characters on a line of 79: the start and the end, whole names only.
    ASSERT_TRUE(shell.waitFor("Data path changed to D:\\OTHER\\...\\QUARTERLY-REPORTS\\ACME-25-26"))
        << shell.screen();
}

TEST_F(TuiEndToEnd, EnterInTheDataPathFieldChangesThePath) {
    fs::create_directories(demo.path() / "OTHER" / "ACME");
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-p");
    shell.type("D:\\OTHER");  // replaces the path: the field was entered with it selected
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitFor("Data path changed to D:\\OTHER")) << shell.screen();
    EXPECT_TRUE(listed(shell.screen(), "ACME")) << shell.screen();
    EXPECT_NE(kv::support::readFile(demo.path() / "KV2WIN.INI").find("D:\\OTHER"), std::string::npos);
}

// What the shell cannot keep is stopped while typed or refused with the
// reason, and nothing is written or created.
TEST_F(TuiEndToEnd, InputTheShellCannotKeepIsStoppedOrRefusedWithTheReason) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    const std::string settings = kv::support::readFile(demo.path() / "KV2WIN.INI");

    shell.retype("M-p", "D:\\" + repeated("L", 70));
    ASSERT_TRUE(shell.waitFor("Data path holds at most 60 characters.")) << shell.screen();
    shell.keys("M-h");  // the 60 characters typed name no folder
    ASSERT_TRUE(shell.waitFor(repeated("L", 20))) << shell.screen();
    ASSERT_TRUE(shell.waitFor("does not exist.")) << shell.screen();
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();

    shell.retype("M-p", "OTHER");
    shell.keys("M-h");
    ASSERT_TRUE(shell.waitFor("Type the data path as D:\\FOLDER")) << shell.screen();
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();

    shell.retype("M-m", "A.B");
    shell.keys("M-n");
    ASSERT_TRUE(shell.waitFor("may not contain a dot")) << shell.screen();
    EXPECT_NE(shell.screen().find("Error 603"), std::string::npos) << shell.screen();
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    EXPECT_FALSE(fs::exists(demo.path() / "PAYROLL" / "A.B"));
    EXPECT_EQ(kv::support::readFile(demo.path() / "KV2WIN.INI"), settings);
}

TEST_F(TuiEndToEnd, CtrlCAsksBeforeLeavingAndTheScreenIsClearedAfterwards) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-k");  // a program writes its screen, then the dialog comes back
    ASSERT_TRUE(backToDialog(shell)) << shell.screen();
    shell.keys("C-c");
    ASSERT_TRUE(shell.waitFor("Leave the shell?")) << shell.screen();
    shell.keys("Escape");
    ASSERT_TRUE(shell.waitUntilGone("Leave the shell?")) << shell.screen();
    EXPECT_TRUE(shell.waitForDialog()) << shell.screen();
    shell.keys("C-c");
    ASSERT_TRUE(shell.waitFor("Leave the shell?")) << shell.screen();
    shell.keys("y");
    ASSERT_TRUE(shell.waitFor("KVSHELL-EXIT=0")) << shell.screen();
    EXPECT_EQ(shell.screen().find("kv1kv2"), std::string::npos) << "no program's screen stays behind\n"
                                                                << shell.screen();
}

TEST_F(TuiEndToEnd, CtrlCInAProgramWithoutAHandlerEndsTheRunOnACleanLine) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-k");
    ASSERT_TRUE(shell.waitFor("Press Enter to go back")) << shell.screen();
    shell.keys("C-c");
    ASSERT_TRUE(shell.waitFor("KVSHELL-EXIT=130")) << shell.screen();
    // On a line of its own, not after the program's prompt.
    EXPECT_NE(shell.screen().find("\nKVSHELL-EXIT=130"), std::string::npos) << shell.screen();
    EXPECT_NE(shell.screen().find(
                  "kvshell: the program was interrupted (Ctrl+C); kvshell ended (exit status 130)."),
              std::string::npos)
        << shell.screen();
    shell.type("echo typed");  // the pane's terminal echoes again: its modes are back
    EXPECT_TRUE(shell.waitFor("echo typed")) << shell.screen();
}

/// Opens NORTHWIND and cancels the sign-on form, a COBOL screen program.
bool cancelSignOn(const ShellInTmux& shell) {
    if (!shell.waitFor("NORTHWIND")) return false;
    shell.keys("M-l End Enter");
    if (!shell.waitFor("User name: __________")) return false;
    shell.keys("Enter");
    return shell.waitForDialog();
}

ShellInTmux::Environment withTerminalPrograms(const fs::path& log) {
    return {{"KV_PATH", std::string(KV_TEST_PROGRAMS_DIR) + "/terminal:" + KV_DEMO_PROGRAMS_DIR + "/suite"},
            {"KV_TEST_LOG", log.string()}};
}

TEST_F(TuiEndToEnd, CtrlCInACobolScreenLeavesACleanScreenAndOneLine) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-l End Enter");
    ASSERT_TRUE(shell.waitFor("User name: __________")) << shell.screen();
    shell.keys("C-c");
    ASSERT_TRUE(shell.waitFor("KVSHELL-EXIT=130")) << shell.screen();
    const std::string screen = shell.screen();
    EXPECT_TRUE(
        screen.starts_with("kvshell: the program was interrupted (Ctrl+C); kvshell ended (exit status 130).\n"
                           "KVSHELL-EXIT=130\n"))
        << screen;
    EXPECT_EQ(screen.find("User name"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("caught signal"), std::string::npos) << screen;
    shell.type("echo typed");
    EXPECT_TRUE(shell.waitFor("echo typed")) << shell.screen();
}

TEST_F(TuiEndToEnd, AResizeAfterAScreenProgramDoesNotCutTheNextProgramsRead) {
    const kv::support::TemporaryFolder logFolder;
    const fs::path log = logFolder.path() / "lines";
    ShellInTmux shell(demo, 80, 24, withTerminalPrograms(log));
    ASSERT_TRUE(cancelSignOn(shell)) << shell.screen();
    shell.keys("M-i");
    ASSERT_TRUE(shell.waitFor("pick-run: type a line")) << shell.screen();
    shell.resize(90, 26);
    shell.type("north");
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    EXPECT_EQ(kv::support::readFile(log), "north\n");
    // Nothing of the line reached the dialog's data path field.
    EXPECT_TRUE(shell.screen().find("Data path [D:\\PAYROLL ") != std::string::npos) << shell.screen();
}

// A clerk types while a program works (a name, Enter, Enter): none of it
// reaches the dialog once it is back, nor the next program's prompt; what is
// typed at that prompt does.
TEST_F(TuiEndToEnd, KeysTypedWhileAProgramWorksNeverReachTheNextOne) {
    const kv::support::TemporaryFolder folder;
    const fs::path log = folder.path() / "lines";
    const fs::path release = folder.path() / "done";
    ShellInTmux shell(demo, 80, 24,
                      {{"KV_PATH", std::string(KV_TEST_PROGRAMS_DIR) + "/terminal:" + KV_TEST_PROGRAMS_DIR +
                                       "/watch:" + KV_DEMO_PROGRAMS_DIR + "/suite"},
                       {"KV_TEST_LOG", log.string()},
                       {"KV_TEST_WORKER", "kv1kv2"},
                       {"KV_TEST_WORK_UNTIL", release.string()}});
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-k");  // kv1kv2 works until the test lets it end
    ASSERT_TRUE(eventually([&] { return kv::support::readFile(log) == "kv1kv2 working\n"; }))
        << shell.screen();
    shell.type("xyz");
    shell.keys("Enter Enter");
    std::ofstream(release) << "done\n";
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    shell.keys("M-i");
    ASSERT_TRUE(shell.waitFor("pick-run: type a line")) << shell.screen();
    shell.type("fresh");
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    EXPECT_EQ(kv::support::readFile(log), "kv1kv2 working\nfresh\n");
    // Nothing typed meanwhile reached the dialog: the first folder is still chosen.
    EXPECT_NE(shell.screen().find("\u2502>BOOKS2024"), std::string::npos) << shell.screen();
    shell.keys("F10");
    EXPECT_TRUE(shell.waitFor("KVSHELL-EXIT=0")) << shell.screen();
}

TEST_F(TuiEndToEnd, PlainDisplayAfterAScreenProgramStartsOnACleanScreen) {
    const kv::support::TemporaryFolder logFolder;
    ShellInTmux shell(demo, 80, 24, withTerminalPrograms(logFolder.path() / "lines"));
    ASSERT_TRUE(cancelSignOn(shell)) << shell.screen();
    shell.keys("M-u");  // post-out: plain DISPLAY and ACCEPT
    ASSERT_TRUE(shell.waitFor("post-out: press Enter to go back")) << shell.screen();
    std::string screen = shell.screen();
    EXPECT_TRUE(
        screen.starts_with("post-out: first line\npost-out: second line\npost-out: press Enter to go back"))
        << screen;
    EXPECT_EQ(screen.find("User name"), std::string::npos) << screen;
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    // The run-time's next screen comes back whole.
    shell.keys("M-l End Enter");
    ASSERT_TRUE(shell.waitFor("User name: __________")) << shell.screen();
    shell.type("clerk");
    shell.keys("Enter");
    EXPECT_TRUE(shell.waitFor("User              CLERK")) << shell.screen();
    screen = shell.screen();
    EXPECT_EQ(screen.find("post-out"), std::string::npos) << screen;
}

TEST_F(TuiEndToEnd, AResizeWhileAProgramReadsALineLeavesTheLineWhole) {
    const kv::support::TemporaryFolder logFolder;
    const fs::path log = logFolder.path() / "lines";
    ShellInTmux shell(
        demo, 80, 24,
        {{"KV_PATH", std::string(KV_TEST_PROGRAMS_DIR) + "/terminal:" + KV_DEMO_PROGRAMS_DIR + "/suite"},
         {"KV_TEST_LOG", log.string()}});
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-i");
    ASSERT_TRUE(shell.waitFor("pick-run: type a line")) << shell.screen();
    shell.type("n");
    shell.resize(81, 24);
    shell.resize(90, 26);
    shell.type("orth");
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    EXPECT_EQ(kv::support::readFile(log), "north\n");
    // Nothing of the line reached the dialog: the list still has its first folder selected.
    EXPECT_TRUE(shell.screen().find("\u2502>BOOKS2024") != std::string::npos) << shell.screen();
}

/// Whether a screen with its escape sequences sets a colour of the text
/// (SGR 30-38 or 90-97; 39, the terminal's own colour, does not count).
bool setsAColour(const std::string& screen) {
    for (std::size_t at = screen.find("\033["); at != std::string::npos; at = screen.find("\033[", at + 1)) {
        const std::size_t end = screen.find_first_not_of("0123456789;", at + 2);
        if (end == std::string::npos || screen[end] != 'm') continue;
        std::size_t start = at + 2;
        while (start < end) {
            const std::size_t stop = std::min(screen.find(';', start), end);
            const int code = std::atoi(screen.substr(start, stop - start).c_str());
            if ((code >= 30 && code <= 38) || (code >= 90 && code <= 97)) return true;
            start = stop + 1;
        }
    }
    return false;
}

TEST_F(TuiEndToEnd, NoColorLeavesTheDialogWithoutColours) {
    for (const char* noColour : {"", "1"}) {  // empty counts as unset
        ShellInTmux shell(demo, 80, 24, {{"NO_COLOR", noColour}});
        ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
        const std::string screen = shell.screenWithAttributes();
        EXPECT_EQ(setsAColour(screen), *noColour == '\0') << "NO_COLOR=" << noColour << "\n" << screen;
        EXPECT_NE(screen.find("\033[7m"), std::string::npos) << screen;  // the title bar still stands out
    }
}

TEST_F(TuiEndToEnd, CtrlLRepaintsTheDialog) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.scribble("\033[2J\033[HSTRAY OUTPUT\r\n");
    ASSERT_TRUE(shell.waitFor("STRAY OUTPUT")) << shell.screen();
    ASSERT_TRUE(shell.waitUntilGone("Payroll and personnel: start")) << shell.screen();
    shell.keys("C-l");
    EXPECT_TRUE(shell.waitForDialog()) << shell.screen();
    EXPECT_TRUE(shell.waitUntilGone("STRAY OUTPUT")) << shell.screen();
    EXPECT_TRUE(listed(shell.screen(), "NORTHWIND")) << shell.screen();
}

TEST_F(TuiEndToEnd, ErrorBoxesAreShownAndClosed) {
    struct Case {
        const char* keys;      ///< what raises the error
        const char* typed;     ///< typed after the keys, if anything
        const char* then;      ///< the keys after typing
        const char* shown;     ///< text of the box
        const char* closeKey;  ///< Enter or Escape
    };
    const Case cases[] = {
        {"M-f", "", "", "Error - PDFtk free download  site is not available.", "Enter"},
        {"M-m", "A\\B", "M-n", "Error 60", "Escape"},
    };
    for (const Case& c : cases) {
        ShellInTmux shell(demo, 80, 24);
        ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
        shell.keys(c.keys);
        if (*c.typed) shell.type(c.typed);
        if (*c.then) shell.keys(c.then);
        ASSERT_TRUE(shell.waitFor(c.shown)) << c.shown << "\n" << shell.screen();
        EXPECT_TRUE(shell.waitFor("[ OK ]")) << shell.screen();
        shell.keys(c.closeKey);
        EXPECT_TRUE(shell.waitUntilGone(c.shown)) << c.shown << "\n" << shell.screen();
        EXPECT_TRUE(shell.waitForDialog()) << shell.screen();
    }
}

TEST_F(TuiEndToEnd, F1OpensTheHelpPageOfTheFocusedPart) {
    const kv::support::TemporaryFolder viewerFolder;
    const fs::path record = viewerFolder.path() / "arguments";
    const fs::path viewer = viewerFolder.path() / "viewer";
    std::ofstream(viewer) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << record.string() << ".new'\nmv '"
                          << record.string() << ".new' '" << record.string() << "'\n";
    fs::permissions(viewer, fs::perms::owner_all);
    ShellInTmux shell(demo, 80, 24, {{"KV_HELP_VIEWER", viewer.string()}});
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();

    struct Case {
        const char* focusKeys;
        const char* page;
    };
    for (const Case& c : {Case{"M-l", "folders.htm"}, Case{"M-p", "datapath.htm"},
                          Case{"M-c", "functions.htm"}, Case{"M-m", "newfolder.htm"}}) {
        shell.keys(c.focusKeys);
        shell.keys("F1");
        const std::string expected = "kvalhp.chm::/html/" + std::string(c.page) + "\n";
        EXPECT_TRUE(eventually([&] {
            const std::string arguments = kv::support::readFile(record);
            return arguments.size() >= expected.size() && arguments.ends_with(expected) &&
                   arguments.starts_with(demo.path().string() + "/");
        })) << c.page
            << ": " << kv::support::readFile(record);
        EXPECT_TRUE(shell.waitForDialog()) << shell.screen();
    }
}

TEST_F(TuiEndToEnd, F1WithoutAHelpFileSaysSo) {
    for (const ShellInTmux::Environment& environment :
         {ShellInTmux::Environment{}, ShellInTmux::Environment{{"KV_HELP_VIEWER", "/bin/true"}}}) {
        DemoCopy copy;
        fs::remove(copy.path() / "kvalhp.chm");
        ShellInTmux shell(copy, 80, 24, environment);
        ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
        shell.keys("F1");
        EXPECT_TRUE(shell.waitFor("No help file: D:\\kvalhp.chm is missing")) << shell.screen();
        shell.keys("Down");  // the next key takes the line away
        EXPECT_TRUE(shell.waitFor("F1 Help  Tab Move")) << shell.screen();
    }
}

TEST_F(TuiEndToEnd, AViewerThatCannotBeStartedIsToldOnTheStatusLine) {
    const kv::support::TemporaryFolder elsewhere;
    const std::string folder = elsewhere.folder("viewer").string();
    ShellInTmux shell(demo, 120, 30, {{"KV_HELP_VIEWER", folder}});
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("F1");
    EXPECT_TRUE(shell.waitFor("The help viewer could not be started: " + folder + " is a folder"))
        << shell.screen();
}

/// What the shell says before its dialog opens is a note at the dialog's
/// first turn, over the dialog; a missing program is named in its note with
/// the folders where it was looked for.
TEST_F(TuiEndToEnd, StartUpNotesShowInTheDialogAndAMissingProgramIsNamed) {
    DemoCopy copy;
    fs::remove(copy.path() / "KV2WIN.INI");
    const kv::support::TemporaryFolder programs;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(KV_DEMO_PROGRAMS_DIR) / "suite"))
        if (entry.path().filename() != kv::support::programFile("hrsub"))
            fs::copy(entry.path(), programs.path() / entry.path().filename(), fs::copy_options::recursive);
    ShellInTmux shell(copy, 80, 24, {{"KV_PATH", programs.path().string()}});
    ASSERT_TRUE(shell.waitFor("Default-Path in D:\\KV2WIN.INI does not exist.")) << shell.screen();
    EXPECT_TRUE(shell.waitFor("[Exit]")) << shell.screen();  // the dialog behind the note
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    EXPECT_TRUE(shell.waitUntilGone("Default-Path")) << shell.screen();

    shell.keys("M-e");  // Personnel: hrsub is not in KV_PATH
    ASSERT_TRUE(shell.waitFor("Error 852")) << shell.screen();
    EXPECT_TRUE(shell.waitFor("\"hrsub\"")) << shell.screen();
    EXPECT_TRUE(shell.waitFor(programs.path().filename().string()))
        << shell.screen();  // where it was looked for
    shell.keys("Enter");
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    shell.keys("F10");
    EXPECT_TRUE(shell.waitFor("KVSHELL-EXIT=0")) << shell.screen();
}

/// True once the process `pid` has ended: gone, or a zombie the shell has not yet reaped.
bool processEnded(const std::string& pid) {
    const std::string stat = kv::support::readFile(fs::path("/proc") / pid / "stat");
    if (stat.empty()) return true;
    const std::size_t name = stat.rfind(')');  // the state follows the program's name
    return name != std::string::npos && stat.compare(name, 3, ") Z") == 0;
}

TEST_F(TuiEndToEnd, AHelpViewerThatFailsIsToldOnTheStatusLine) {
    // The failure is told at the dialog's first turn after the viewer has
    // ended, and the key after takes it away. So the viewer waits for the
    // test's word to end: first a key shows the dialog has taken its turn
    // with the viewer still running, then the viewer ends, then one more key
    // brings the note. Keys sent while the viewer might end could take the
    // note away between two looks at the screen.
    const kv::support::TemporaryFolder elsewhere;
    const fs::path viewer = elsewhere.path() / "failing-viewer";
    const fs::path pidFile = elsewhere.path() / "viewer.pid";
    const fs::path go = elsewhere.path() / "go";
    std::ofstream(viewer) << "#!/bin/sh\necho $$ > '" << pidFile.string() << ".new'\nmv '" << pidFile.string()
                          << ".new' '" << pidFile.string() << "'\nwhile [ ! -e '" << go.string()
                          << "' ]; do sleep 0.05; done\nexit 1\n";
    fs::permissions(viewer, fs::perms::owner_all);
    ShellInTmux shell(demo, 80, 24, {{"KV_HELP_VIEWER", viewer.string()}});
    ASSERT_TRUE(shell.waitFor(">BOOKS2024")) << shell.screen();
    shell.keys("F1");
    ASSERT_TRUE(eventually([&] { return fs::exists(pidFile); })) << shell.screen();
    shell.keys("Down");
    ASSERT_TRUE(shell.waitFor(">NORTHWIND")) << shell.screen();
    EXPECT_EQ(shell.screen().find("The help viewer failed"), std::string::npos) << shell.screen();

    std::ofstream{go};
    const std::string pid =
        kv::support::readFile(pidFile).substr(0, kv::support::readFile(pidFile).find('\n'));
    ASSERT_TRUE(eventually([&] { return processEnded(pid); })) << pid;
    shell.keys("Up");
    EXPECT_TRUE(shell.waitFor("The help viewer failed (exit status 1)")) << shell.screen();
    shell.keys("Down");  // said once
    EXPECT_TRUE(shell.waitUntilGone("The help viewer failed")) << shell.screen();
}

/// Without a viewer set (or with the built-in one named), F1 shows the page
/// of the focused part inside the terminal, from the real help file.
TEST_F(TuiEndToEnd, F1ShowsThePageOfEachPartInsideTheTerminal) {
    struct Case {
        const char* focusKeys;
        const char* text;  ///< from the page
    };
    const Case cases[] = {
        {"M-l", "Each data folder holds one set of books."},
        {"M-p", "The data path is the folder whose sub-folders"},
        {"M-m", "Type a folder name in the field"},
        {"M-c", "The buttons start the suite's programs"},
        {"M-g", "Type a dialog number of up to ten digits"},
    };
    const std::pair<int, int> sizes[] = {{80, 24}, {120, 40}};
    for (const auto& [cols, rows] : sizes) {
        for (const ShellInTmux::Environment& environment :
             {ShellInTmux::Environment{}, ShellInTmux::Environment{{"KV_HELP_VIEWER", "builtin"}}}) {
            ShellInTmux shell(demo, cols, rows, environment);
            ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
            for (const Case& c : cases) {
                shell.keys(c.focusKeys);
                shell.keys("F1");
                EXPECT_TRUE(shell.waitFor(c.text)) << cols << "x" << rows << " " << c.focusKeys << "\n"
                                                   << shell.screen();
                EXPECT_TRUE(shell.waitFor("Esc Close")) << shell.screen();
                shell.keys("Escape");
                EXPECT_TRUE(shell.waitUntilGone(c.text)) << shell.screen();
                EXPECT_TRUE(shell.waitForDialog()) << shell.screen();
            }
        }
    }
}

TEST_F(TuiEndToEnd, HelpLinksAreFollowedAndBackspaceGoesBack) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.retype("M-m", "NEWBOOKS");  // state the help must leave as it was
    shell.keys("M-p F1");
    ASSERT_TRUE(shell.waitFor("The data path is the folder whose sub-folders")) << shell.screen();
    shell.keys("Tab Enter");  // the first link: the data folders
    EXPECT_TRUE(shell.waitFor("Each data folder holds one set of books.")) << shell.screen();
    EXPECT_TRUE(shell.waitUntilGone("The data path is the folder whose sub-folders")) << shell.screen();
    shell.keys("F1");
    EXPECT_TRUE(shell.waitFor("Keys of the help")) << shell.screen();
    EXPECT_TRUE(shell.waitFor("Enter: follow the link.")) << shell.screen();
    // The keys are drawn over the page, which stays, not over the main dialog.
    EXPECT_NE(shell.screen().find("Each data folder holds one set of books."), std::string::npos)
        << shell.screen();
    shell.keys("Enter");
    EXPECT_TRUE(shell.waitUntilGone("Keys of the help")) << shell.screen();
    shell.keys("BSpace");
    EXPECT_TRUE(shell.waitFor("The data path is the folder whose sub-folders")) << shell.screen();
    shell.keys("BSpace");
    EXPECT_TRUE(shell.waitFor("This is the first page")) << shell.screen();
    shell.keys("Escape");
    EXPECT_TRUE(shell.waitForDialog()) << shell.screen();
    EXPECT_TRUE(shell.waitFor("Folder name [NEWBOOKS")) << shell.screen();
    EXPECT_TRUE(shell.waitFor("D:\\PAYROLL")) << shell.screen();
}

TEST_F(TuiEndToEnd, AMissingHelpPageIsNamedInTheStatusLine) {
    DemoCopy copy;
    fs::remove(copy.path() / "kvalhp.chm");
    const kv::support::TemporaryFolder project;
    const fs::path file = kv::support::compileHelpFile(project.path(), {{"html/main.htm", "<p>main</p>"}});
    ASSERT_FALSE(file.empty());
    fs::copy_file(file, copy.path() / "kvalhp.chm");
    ShellInTmux shell(copy, 80, 24);
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    shell.keys("M-p F1");
    EXPECT_TRUE(shell.waitFor("No help page /html/datapath.htm in D:\\kvalhp.chm")) << shell.screen();
    EXPECT_TRUE(shell.waitForDialog()) << shell.screen();
}

TEST_F(TuiEndToEnd, ExitEndsTheShellWithTheDialogsReturnValue) {
    for (const char* key : {"F10", "M-x"}) {
        ShellInTmux shell(demo, 80, 24);
        ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
        shell.keys("M-f");  // a message first: its module's return value is not the exit code
        ASSERT_TRUE(shell.waitFor("[ OK ]")) << shell.screen();
        shell.keys("Enter");
        ASSERT_TRUE(shell.waitUntilGone("[ OK ]")) << shell.screen();
        shell.keys(key);
        EXPECT_TRUE(shell.waitFor("KVSHELL-EXIT=0")) << key << "\n" << shell.screen();
    }
}

TEST_F(TuiEndToEnd, ResizingRedrawsAndATooSmallScreenSaysSo) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
    shell.resize(60, 20);
    EXPECT_TRUE(shell.waitFor("too small")) << shell.screen();
    EXPECT_EQ(shell.screen().find("[Exit]"), std::string::npos);
    shell.keys("M-k");  // a hotkey the clerk cannot see does nothing
    EXPECT_TRUE(shell.waitFor("too small")) << shell.screen();
    shell.resize(100, 30);
    EXPECT_TRUE(shell.waitFor("[Exit]")) << shell.screen();
    EXPECT_EQ(shell.screen().find("too small"), std::string::npos);
    EXPECT_EQ(shell.screen().find("kv1kv2"), std::string::npos) << shell.screen();
}

}  // namespace

namespace {

/// kvshell --check names the help view that F1 will use.
TEST(TuiHelpCheck, TheCheckNamesTheTerminalDialogsOwnHelpView) {
    const DemoCopy demo;
    for (const char* viewer : {"builtin", "/bin/true"}) {
        const kv::support::ProcessRun run = kv::support::runProcess(
            KV_SHELL_BINARY, demo.path(),
            {{"KV_DRIVES", "D=" + demo.path().string()}, {"KV_HELP_VIEWER", viewer}}, {"--check"});
        ASSERT_TRUE(run.exited) << run.errors;
        const std::string line =
            std::string(viewer) == "builtin" ? "the terminal dialog's own help view" : "/bin/true";
        EXPECT_NE(run.output.find("ok    help viewer        " + line), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("ok    help file          D:\\kvalhp.chm"), std::string::npos)
            << run.output;
    }
}

}  // namespace

/// The lines of a trace file.
std::vector<std::string> traceLines(const fs::path& trace) {
    std::vector<std::string> lines;
    std::istringstream text(kv::support::readFile(trace));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

/// The terminal's normal modes are back: what is typed is echoed, and the
/// pane's `cat` gets it by lines (so "sane" shows twice).
bool terminalSane(const ShellInTmux& shell) {
    shell.type("sane");
    shell.keys("Enter");
    return shell.waitFor("sane\nsane");
}

TEST_F(TuiEndToEnd, AProgramThatCrashesIsNamedAndTheNextStartSaysHowTheLastSessionEnded) {
    const kv::support::TemporaryFolder cache;
    const kv::support::TemporaryFolder logs;
    const fs::path trace = logs.path() / "trace.log";
    const ShellInTmux::Environment environment = {
        {"KV_PATH", std::string(KV_TEST_PROGRAMS_DIR) + "/crash:" + KV_DEMO_PROGRAMS_DIR + "/suite"},
        {"KV_TRACE", trace.string()},
        {"KV_CACHE_DIR", cache.path().string()}};
    {
        ShellInTmux shell(demo, 80, 24, environment);
        ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
        shell.keys("M-u");  // Post out: the program writes through a bad pointer
        ASSERT_TRUE(shell.waitFor("KVSHELL-EXIT=139")) << shell.screen();
        EXPECT_TRUE(
            shell.waitFor("kvshell: the program post-out crashed (segmentation fault); kvshell ends\n"))
            << shell.screen();
        EXPECT_EQ(shell.screen().find("[Exit]"), std::string::npos) << "the dialog's screen is gone\n"
                                                                    << shell.screen();
        EXPECT_TRUE(terminalSane(shell)) << shell.screen();
    }
    const std::vector<std::string> lines = traceLines(trace);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines[lines.size() - 2], ::testing::EndsWith(" call post-out: started"));
    EXPECT_THAT(
        lines.back(),
        ::testing::EndsWith(" call post-out: crashed (segmentation fault); kvshell ends (exit status 139)"));
    EXPECT_THAT(
        kv::support::readFile(cache.path() / "last-ending.txt"),
        ::testing::MatchesRegex("The last session ended when post-out crashed \\(segmentation fault\\) at "
                                "[0-2][0-9]:[0-5][0-9]\\."));

    ShellInTmux next(demo, 80, 24, environment);
    ASSERT_TRUE(next.waitFor("The last session ended when")) << next.screen();
    EXPECT_TRUE(next.waitFor("post-out crashed (segmentation")) << next.screen();  // the box wraps the rest
    next.keys("Enter");
    ASSERT_TRUE(next.waitForDialog()) << next.screen();
    EXPECT_TRUE(next.waitUntilGone("The last session")) << next.screen();
    EXPECT_FALSE(fs::exists(cache.path() / "last-ending.txt"));  // told once
    next.keys("F10");
    EXPECT_TRUE(next.waitFor("KVSHELL-EXIT=0")) << next.screen();
}

/// A start script that ignores hang-ups (`trap '' HUP`, as nohup-like starts
/// do): when the terminal goes, no further program starts, and kvshell ends
/// with a hang-up's code.
TEST_F(TuiEndToEnd, ATerminalThatIsGoneStopsTheDayEvenWithHangUpsIgnored) {
    struct Row {
        bool signOnUp;  ///< the terminal goes while signon reads the name, else while the dialog waits
        std::string after;
    };
    for (const Row& row : {Row{true, "signon"}, Row{false, "dsgrun"}}) {
        const kv::support::TemporaryFolder logs;
        const fs::path trace = logs.path() / "trace.log";
        ShellInTmux shell(
            demo, 80, 24,
            {{"KV_PATH", std::string(KV_TEST_PROGRAMS_DIR) + "/hangup:" + KV_DEMO_PROGRAMS_DIR + "/suite"},
             {"KV_TRACE", trace.string()}},
            "trap '' HUP; ");
        ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
        if (row.signOnUp) {
            shell.keys("M-l End Enter");
            ASSERT_TRUE(shell.waitFor("User name:")) << shell.screen();
            shell.type("CLER");  // no Enter
            ASSERT_TRUE(shell.waitFor("User name: CLER")) << shell.screen();
        }
        const std::string pid = shell.shellPid();
        ASSERT_FALSE(pid.empty());
        shell.closeTerminal();
        ASSERT_TRUE(eventually([&] { return processEnded(pid); })) << row.after;
        EXPECT_TRUE(eventually([&] { return !shell.exitStatus().empty(); })) << row.after;
        EXPECT_EQ(shell.exitStatus(), "129") << row.after;
        const std::vector<std::string> lines = traceLines(trace);
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(lines.back(),
                    ::testing::EndsWith(" the terminal is gone after " + row.after +
                                        ": no further program starts; kvshell ends (exit status 129)"));
        const std::string all = kv::support::readFile(trace);
        for (const char* never : {"call usebegin", "call payroll", "call useend", "Dialog System Error"})
            EXPECT_EQ(all.find(never), std::string::npos) << never << "\n" << all;
    }
}

TEST_F(TuiEndToEnd, SigtermAndSighupWithTheDialogUpEndItCleanlyAndSaySo) {
    struct Row {
        int signal;
        std::string name;
        std::string status;
    };
    for (const Row& row : {Row{SIGTERM, "SIGTERM", "143"}, Row{SIGHUP, "SIGHUP", "129"}}) {
        ShellInTmux shell(demo, 80, 24);
        ASSERT_TRUE(shell.waitForDialog()) << shell.screen();
        const std::string pid = shell.shellPid();
        ASSERT_FALSE(pid.empty());
        ASSERT_EQ(kill(std::atoi(pid.c_str()), row.signal), 0);
        ASSERT_TRUE(shell.waitFor("KVSHELL-EXIT=" + row.status)) << row.name << "\n" << shell.screen();
        EXPECT_TRUE(shell.waitFor("kvshell: ended by " + row.name + "\n")) << shell.screen();
        EXPECT_EQ(shell.screen().find("[Exit]"), std::string::npos) << "the dialog's screen is gone\n"
                                                                    << shell.screen();
        EXPECT_TRUE(terminalSane(shell)) << shell.screen();
    }
}

/// A terminal whose description cannot place the cursor is refused as one
/// that terminfo does not know: what is wrong, what to set, and a key asked for.
TEST_F(TuiEndToEnd, ATerminalThatCannotShowTheDialogIsRefusedWithWhatToSet) {
    struct Row {
        std::string term;
        std::string wrong;
    };
    for (const Row& row :
         {Row{"dumb", "TERM=dumb cannot place the cursor, which the dialog needs"},
          Row{"no-such-terminal", "TERM=no-such-terminal is a terminal this system does not know"},
          Row{"", "TERM is not set"}}) {
        ShellInTmux shell(demo, 200, 30, {{"TERM", row.term}});
        ASSERT_TRUE(
            shell.waitFor("no terminal for the dialog: " + row.wrong + "; set TERM to the terminal's type"))
            << shell.screen();
        ASSERT_TRUE(shell.waitFor("Dialog System Error = 0001 Press a key.")) << shell.screen();
        shell.keys("x");
        EXPECT_TRUE(shell.waitFor("KVSHELL-EXIT=1")) << shell.screen();
    }
    ShellInTmux check(demo, 250, 40, {{"TERM", "dumb"}}, "", "--check");
    ASSERT_TRUE(check.waitFor("KVSHELL-EXIT=1")) << check.screen();
    EXPECT_TRUE(check.waitFor(
        "FAULT terminal dialog    no terminal for the dialog: TERM=dumb cannot place the cursor"))
        << check.screen();
}
