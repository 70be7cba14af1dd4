// The settings file through the whole shell: start-up reads Payroll-Path,
// the data path change rewrites it, and the next start-up reads the new path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/fake/temporary_folder.hpp"
#include "host/fake/process_runner.hpp"

namespace kv {
namespace {

/// Drive D is a temporary folder; the shell runs in D:\APPS, where its
/// settings file lies; D:\DATA and D:\OTHER exist.
class SettingsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"APPS", "DATA/BOOKS", "OTHER", "programs"}) root.folder(folder);
    }

    int run(std::string_view script) {
        root.file("run.kvs", script);
        last = fake::runProcess(KV_SHELL_BINARY, root / "APPS",
                                {{"KV_DRIVES", "D=" + root.path().string()},
                                 {"KV_PATH", (root / "programs").string()},
                                 {"KV_DIALOG_SCRIPT", (root / "run.kvs").string()},
                                 {"KV_DIALOG_TRANSCRIPT", (root / "transcript.txt").string()}});
        return last.exited ? last.exitCode : -1;
    }
    std::string transcript() const { return root.read("transcript.txt"); }

    fake::TemporaryFolder root;
    fake::ProcessRun last;
};

TEST_F(SettingsEndToEnd, StartUpReadsPayrollPathWhateverTheFileNamesCase) {
    for (const char* name : {"KV2WIN.INI", "kv2win.ini", "Kv2Win.Ini"}) {
        std::filesystem::remove_all(root / "APPS");
        root.folder("APPS");
        root.file(std::string("APPS/") + name, "; site settings\n[Paths]\nPayroll-Path=D:\\DATA\n");
        EXPECT_EQ(run("raise data-path\nexpect data-path D:\\DATA\nraise folder-list\nexpect folder-count 1\n"),
                  0)
            << name << "\n" << last.errors << transcript();
    }
}

TEST_F(SettingsEndToEnd, MissingSettingsFileIsToldAndTheCurrentFolderIsUsed) {
    EXPECT_EQ(run("raise data-path\nexpect data-path D:\\APPS\n"), 0) << last.errors << transcript();
    EXPECT_NE(last.errors.find("Default-Path in D:\\APPS\\KV2WIN.INI does not exist. Using default file"),
              std::string::npos)
        << last.errors;
    EXPECT_NE(transcript().find("step 1: raise data-path (line 1)"), std::string::npos);
    EXPECT_NE(transcript().find("message: Default-Path in D:\\APPS\\KV2WIN.INI does not exist."), std::string::npos)
        << transcript();
}

TEST_F(SettingsEndToEnd, PathChangeIsStoredKeptAndReadByTheNextStart) {
    const std::string original = "; site settings\nLanguage=EN\n[Paths]\nPayroll-Path=D:\\DATA\nHelp=D:\\HELP\n";
    root.file("APPS/KV2WIN.INI", original);

    // A path that does not exist changes nothing.
    EXPECT_EQ(run("set data-path D:\\NO SUCH\nraise path-change\nexpect data-path-status 1\n"
                  "raise data-path\nexpect data-path D:\\DATA\n"),
              0)
        << last.errors << transcript();
    EXPECT_NE(transcript().find("message: D:\\NO does not exist."), std::string::npos) << transcript();
    EXPECT_EQ(root.read("APPS/KV2WIN.INI"), original);

    EXPECT_EQ(run("set data-path D:\\OTHER\nraise path-change\nexpect data-path-status 0\n"
                  "raise data-path\nexpect data-path D:\\OTHER\n"),
              0)
        << last.errors << transcript();
    const std::string rewritten = root.read("APPS/KV2WIN.INI");
    for (const char* kept : {"; site settings", "Language=EN", "[Paths]", "Help=D:\\HELP", "Payroll-Path=D:\\OTHER"})
        EXPECT_NE(rewritten.find(kept), std::string::npos) << kept << "\n" << rewritten;
    EXPECT_EQ(rewritten.find("D:\\DATA"), std::string::npos) << rewritten;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "APPS"), {}), 1);  // no temporary file left

    EXPECT_EQ(run("raise data-path\nexpect data-path D:\\OTHER\n"), 0) << last.errors << transcript();
}

}  // namespace
}  // namespace kv
