// Several clerks on one site at the same moment: real shells, one settings
// file, one program folder. Each shell runs a script of the scripted dialog
// on its own thread here, so that their changes really overlap.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "host/system/file_steps.hpp"
#include "support/process_runner.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

/// The two data paths the clerks flip between: a short one and a long one,
/// so that a read cut at the wrong length would show.
constexpr std::string_view kShortPath = "D:\\P";
constexpr std::string_view kLongPath = "D:\\PAYROLL_COMPANIES_LONG_NAME_2025";

/// A site's settings file: the data path among other sections that a cut
/// file loses.
std::string siteSettings(std::string_view dataPath) {
    return "; site settings\r\n[Settings]\r\nPayroll-Path=" + std::string(dataPath) +
           "\r\n\r\n[Printing]\r\nPrinter=LPT1\r\nForm=A4\r\n\r\n[Transfer]\r\nBank=12345678\r\nFormat="
           "SEPA\r\n";
}

/// Drive D is a temporary folder; every shell runs in D:\APPS, where the
/// site's settings file lies. Scripts and transcripts lie outside it.
class SharedSiteEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder :
             {"APPS", "P/NORTHWIND", "PAYROLL_COMPANIES_LONG_NAME_2025/BOOKS", "programs", "runs"})
            root.folder(folder);
        root.file("APPS/KV2WIN.INI", siteSettings(kShortPath));
    }

    /// Runs one clerk's shell on the script; `name` keeps its files apart.
    support::ProcessRun runClerk(const std::string& name, const std::string& script) const {
        root.file("runs/" + name + ".kvs", script);
        const std::map<std::string, std::string> environment{
            {"KV_DRIVES", "D=" + root.path().string()},
            {"KV_PATH", (root / "programs").string()},
            {"KV_DIALOG_SCRIPT", (root / "runs" / (name + ".kvs")).string()},
            {"KV_DIALOG_TRANSCRIPT", (root / "runs" / (name + ".txt")).string()}};
        return support::runProcess(KV_SHELL_BINARY, root / "APPS", environment);
    }
    std::string transcriptOf(const std::string& name) const { return root.read("runs/" + name + ".txt"); }

    support::TemporaryFolder root;
};

/// A clerk's script that changes the data path `flips` times, from one path
/// to the other, each change checked.
std::string flippingScript(int flips) {
    std::string script;
    for (int flip = 0; flip < flips; ++flip)
        script += "set data-path " + std::string(flip % 2 == 0 ? kLongPath : kShortPath) +
                  "\nraise path-change\nexpect data-path-status 0\n";
    return script;
}

TEST_F(SharedSiteEndToEnd, ClerksChangingThePathTogetherNeverCutTheFileAndStartsReadAWholeOne) {
    constexpr int kClerks = 3;
    constexpr int kFlips = 400;
    std::vector<support::ProcessRun> clerks(kClerks);
    std::atomic<int> running{kClerks};
    std::vector<std::thread> threads;
    for (int clerk = 0; clerk < kClerks; ++clerk)
        threads.emplace_back([&, clerk] {
            clerks[clerk] = runClerk("clerk" + std::to_string(clerk), flippingScript(kFlips));
            --running;
        });
    // Starts while the clerks change the path: each finds one of the paths typed.
    int starts = 0;
    std::vector<std::string> badStarts;
    do {
        const std::string name = "start" + std::to_string(starts++);
        const support::ProcessRun start = runClerk(name, "raise data-path\n");
        const std::string shown = transcriptOf(name);
        const bool typed = shown.find("data path: " + std::string(kShortPath) + "\n") != std::string::npos ||
                           shown.find("data path: " + std::string(kLongPath) + "\n") != std::string::npos;
        if (!start.exited || start.exitCode != 0 || !typed ||
            start.errors.find("Default-Path") != std::string::npos)
            badStarts.push_back(start.errors + shown);
    } while (running > 0);
    for (std::thread& thread : threads) thread.join();

    for (int clerk = 0; clerk < kClerks; ++clerk)
        EXPECT_TRUE(clerks[clerk].exited && clerks[clerk].exitCode == 0)
            << "clerk " << clerk << ": " << clerks[clerk].errors
            << transcriptOf("clerk" + std::to_string(clerk));
    EXPECT_TRUE(badStarts.empty()) << badStarts.size() << " of " << starts << " starts, the first:\n"
                                   << (badStarts.empty() ? "" : badStarts.front());
    // Every clerk's last change was to the short path.
    EXPECT_EQ(root.read("APPS/KV2WIN.INI"), siteSettings(kShortPath));
    EXPECT_EQ(root.names("APPS"), std::vector<std::string>{"KV2WIN.INI"}) << "nothing left beside it";
}

TEST_F(SharedSiteEndToEnd, AChangeWhileAnotherClerksChangeHoldsTheFileIsRefusedAfterAWait) {
    SystemFileSteps otherClerk;
    const int held = otherClerk.tryLock((root / "APPS" / "KV2WIN.INI").string());
    ASSERT_GE(held, 0);
    const support::ProcessRun refused = runClerk(
        "refused", "set data-path " + std::string(kLongPath) +
                       "\nraise path-change\nexpect data-path-status 1\nraise data-path\nexpect data-path " +
                       std::string(kShortPath) + "\n");
    otherClerk.unlock(held);
    EXPECT_TRUE(refused.exited && refused.exitCode == 0) << refused.errors << transcriptOf("refused");
    EXPECT_NE(transcriptOf("refused").find(
                  "message: The settings file is in use by another clerk. Try the change again."),
              std::string::npos)
        << transcriptOf("refused");
    EXPECT_EQ(root.read("APPS/KV2WIN.INI"), siteSettings(kShortPath));

    const support::ProcessRun later =
        runClerk("later", "set data-path " + std::string(kLongPath) +
                              "\nraise path-change\nexpect data-path-status 0\n");
    EXPECT_TRUE(later.exited && later.exitCode == 0) << later.errors << transcriptOf("later");
    EXPECT_EQ(root.read("APPS/KV2WIN.INI"), siteSettings(kLongPath));
}

TEST_F(SharedSiteEndToEnd, AReadOnlySettingsFileKeepsTheDataPath) {
    const fs::path settings = root / "APPS" / "KV2WIN.INI";
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(settings, writable, fs::perm_options::remove);  // on Windows: the read-only attribute
    const support::ProcessRun run = runClerk(
        "locked", "set data-path " + std::string(kLongPath) +
                      "\nraise path-change\nexpect data-path-status 1\nraise data-path\nexpect data-path " +
                      std::string(kShortPath) + "\n");
    fs::permissions(settings, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(run.exited && run.exitCode == 0) << run.errors << transcriptOf("locked");
    EXPECT_NE(
        transcriptOf("locked").find("message: D:\\APPS\\KV2WIN.INI is read-only: the data path stays D:\\P."),
        std::string::npos)
        << transcriptOf("locked");
    EXPECT_EQ(transcriptOf("locked").find("Error Occured on Rewrite."), std::string::npos);
    EXPECT_EQ(root.read("APPS/KV2WIN.INI"), siteSettings(kShortPath));
}

TEST_F(SharedSiteEndToEnd, TwoClerksCreatingOneFolderAtOnceMakeItOnce) {
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        const std::string folder = "NEW" + std::to_string(round);
        // One clerk types it in capitals, the other as he speaks it: one folder all the same.
        const std::string spellings[] = {folder, "new" + std::to_string(round)};
        support::ProcessRun clerks[2];
        std::thread other([&] {
            clerks[1] = runClerk("b" + folder, "set folder-name " + spellings[1] + "\nraise new-folder\n");
        });
        clerks[0] = runClerk("a" + folder, "set folder-name " + spellings[0] + "\nraise new-folder\n");
        other.join();
        const std::string shown = transcriptOf("a" + folder) + transcriptOf("b" + folder);
        std::size_t refusals = 0;
        for (std::size_t at = shown.find("error 603"); at != std::string::npos;
             at = shown.find("error 603", at + 1))
            ++refusals;
        EXPECT_EQ(refusals, 1u) << shown;
        EXPECT_EQ(root.names("P").size(), static_cast<std::size_t>(round) + 2)
            << "NORTHWIND and one new folder a round";
    }
}

}  // namespace
}  // namespace kv
