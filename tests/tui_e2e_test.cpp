// The terminal dialog end to end: the real kvshell on a copy of the demo,
// inside a private tmux server, driven by keys and read from the screen.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "dialog/tui/widgets.hpp"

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

/// A fresh copy of the bundled demo data in a temporary folder.
class DemoCopy {
public:
    DemoCopy() {
        char pattern[] = "/tmp/kvshell-tui-XXXXXX";
        path_ = mkdtemp(pattern);
        fs::copy(fs::path(KV_SOURCE_DIR) / "demo" / "data", path_, fs::copy_options::recursive);
    }
    ~DemoCopy() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

/// kvshell in a tmux pane of its own server; the pane stays after kvshell
/// ends and shows its exit status.
class ShellInTmux {
public:
    ShellInTmux(const DemoCopy& demo, int cols, int rows) {
        static std::atomic<int> counter{0};
        tmux_ = "tmux -L kvtui-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + " -f /dev/null ";
        // Only the variables of the demo: a KV_DIALOG_SCRIPT of the caller would replace the terminal dialog.
        const std::string shell = "unset KV_DIALOG_SCRIPT KV_INI_DIR KV_TRACE KV_UNC_ROOT KV_HELP_VIEWER; cd '" + demo.path().string() + "' && KV_DRIVES='D=" + demo.path().string() +
                                  "' KV_PATH='" + KV_DEMO_PROGRAMS_DIR + "/suite' TERM=tmux-256color LANG=C.UTF-8 '" +
                                  KV_SHELL_BINARY + "'; echo KVSHELL-EXIT=$?; exec cat";
        run(tmux_ + "new-session -d -s main -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " \"" +
            shell + "\"");
    }
    ~ShellInTmux() { run(tmux_ + "kill-server 2>/dev/null"); }

    std::string screen() const { return run(tmux_ + "capture-pane -p -t main"); }
    void keys(const std::string& keys) const { run(tmux_ + "send-keys -t main " + keys); }
    void resize(int cols, int rows) const {
        run(tmux_ + "resize-window -t main -x " + std::to_string(cols) + " -y " + std::to_string(rows));
    }
    /// Polls the screen until it holds `text`; false after the timeout.
    bool waitFor(const std::string& text, std::chrono::seconds timeout = std::chrono::seconds(15)) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (screen().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    std::string tmux_;
};

class TerminalDialogEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveTmux()) GTEST_SKIP() << "tmux is not installed";
    }
    DemoCopy demo;
};

TEST_F(TerminalDialogEndToEnd, TheSmallestScreenHoldsEveryRequestAndField) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("[Exit]")) << shell.screen();
    const std::string screen = shell.screen();
    for (const kv::tui::Widget& w : kv::tui::widgets()) {
        const std::string label(w.label);
        const std::string shown = w.kind == kv::tui::Widget::Kind::Button ? "[" + label + "]" : label;
        EXPECT_NE(screen.find(shown), std::string::npos) << shown << "\n" << screen;
    }
    EXPECT_NE(screen.find("F10 Exit"), std::string::npos);
}

TEST_F(TerminalDialogEndToEnd, RefreshListsTheDemoFoldersWithoutTheArchive) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("[Exit]")) << shell.screen();
    shell.keys("F5");
    ASSERT_TRUE(shell.waitFor("NORTHWIND")) << shell.screen();
    EXPECT_NE(shell.screen().find("BOOKS2024"), std::string::npos);
    EXPECT_EQ(shell.screen().find("ARCHIVE"), std::string::npos);
}

TEST_F(TerminalDialogEndToEnd, ExitEndsTheShellWithTheDialogsReturnValue) {
    for (const char* key : {"F10", "M-x"}) {
        ShellInTmux shell(demo, 80, 24);
        ASSERT_TRUE(shell.waitFor("[Exit]")) << shell.screen();
        shell.keys(key);
        EXPECT_TRUE(shell.waitFor("KVSHELL-EXIT=0")) << key << "\n" << shell.screen();
    }
}

TEST_F(TerminalDialogEndToEnd, ResizingRedrawsAndATooSmallScreenSaysSo) {
    ShellInTmux shell(demo, 80, 24);
    ASSERT_TRUE(shell.waitFor("[Exit]")) << shell.screen();
    shell.resize(60, 20);
    EXPECT_TRUE(shell.waitFor("too small")) << shell.screen();
    EXPECT_EQ(shell.screen().find("[Exit]"), std::string::npos);
    shell.resize(100, 30);
    EXPECT_TRUE(shell.waitFor("[Exit]")) << shell.screen();
    EXPECT_EQ(shell.screen().find("too small"), std::string::npos);
}

}  // namespace
