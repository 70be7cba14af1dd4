/*
 * Runs changeDataPath against a scripted file search and a fake readkv2 that notes each request it
 * receives. The tests follow one path through the check, the rewrite and the adoption as program
 * folder, and look at which of these steps left a trace in the record, the messages and the
 * rewrites. A path passes the check only if its search was scripted, so a test without exists()
 * has a missing folder.
 */
#include "folders/data_path_change.hpp"

#include <gtest/gtest.h>

#include "support/shell_fixture.hpp"

namespace kv {
namespace {

class DataPathChangeTest : public support::ShellTest {
protected:
    bool rewriteFails = false;
    std::vector<std::string> rewrites;  // key|value|folder|file

    void SetUp() override {
        ShellTest::SetUp();
        // Clears the data path status for the whole test. Nothing in changeDataPath clears it
        // later.
        record.data.clear();
        record.currentDirectory.set("E:\\APPS\\PAY");
        record.settingsRequest.clear();
        record.settingsRequest.key.set("Payroll-Path");
        setProgramFolder("E", "APPS\\PAY");
        // The fake reads rewriteFails at each call, so a test can switch it between two changes.
        fake.programs.define("readkv2", [this](BlockList blocks) {
            auto& request = support::blockAt<SettingsRequestBlock>(blocks, 0);
            auto& file = support::blockAt<SettingsFileBlock>(blocks, 1);
            rewrites.push_back(std::string(request.key.trimmed()) + "|" + std::string(request.value()) + "|" +
                               std::string(file.folder.trimmed()) + "|" + std::string(file.fileName.trimmed()));
            // The caller takes a '0' in the status's first byte for success, and has zeroed it
            // before the call; leaving it alone means the rewrite worked.
            if (rewriteFails) file.status.setValue(1);
            return 0;
        });
    }

    /// The search finds the path as a folder.
    void exists(const std::string& path) { fake.files.searches[path] = {0, {{0, kAttrDirectory, "X"}}}; }
    void change(const std::string& path) {
        record.data.dataPath.set(path);
        changeDataPath(shell);
    }
};

TEST_F(DataPathChangeTest, ExistingPathIsStoredAndAdopted) {
    struct Case {
        std::string path, drive, folderPath;
    } cases[] = {
        {"D:\\ACCOUNTS", "D", "ACCOUNTS"},
        {"\\\\SERVER\\SHARE\\DATA", "", "\\\\SERVER\\SHARE\\DATA"},
        {"ACCOUNTS", "A", "APPS\\PAY"},  // no ":\": only the drive changes
    };
    for (const Case& c : cases) {
        // Each case adopts its path, so the program folder is put back first; the third case needs
        // the old path to show that it is kept.
        setProgramFolder("E", "APPS\\PAY");
        exists(c.path);
        change(c.path);
        // The value is compared with its padding to 60 characters, while the other parts are
        // trimmed.
        EXPECT_EQ(rewrites.back(), "Payroll-Path|" + support::padded(c.path, 60) + "|E:\\APPS\\PAY|kv2win.ini");
        EXPECT_EQ(record.programFolderDrive.trimmed(), c.drive) << c.path;
        EXPECT_EQ(record.programFolderPath.trimmed(), c.folderPath) << c.path;
        EXPECT_EQ(record.data.dataPathStatus.view(), "0000");
        EXPECT_TRUE(shownMessages().empty());
    }
}

TEST_F(DataPathChangeTest, LongPathChecksOneHundredButStoresSixty) {
    // The path has 3 + 90 = 93 characters. The search gets all of them, but the settings value
    // holds 60: "D:\" and 57 times L, which is the path adopted below.
    const std::string path = "D:\\" + std::string(90, 'L');
    exists(path);
    change(path);
    EXPECT_EQ(fake.files.patterns.back(), path);
    EXPECT_EQ(rewrites.back(), "Payroll-Path|" + path.substr(0, 60) + "|E:\\APPS\\PAY|kv2win.ini");
    EXPECT_EQ(record.programFolderPath.trimmed(), std::string(57, 'L'));
}

TEST_F(DataPathChangeTest, MissingPathIsReportedAndNothingChanges) {
    struct Case {
        std::string path, message;
    } cases[] = {
        {"D:\\NO SUCH", "D:\\NO does not exist."},
        {std::string(80, 'N'), std::string(80, 'N')},
        {"D:\\" + std::string(70, 'N'), "D:\\" + std::string(70, 'N') + " does n"},
    };
    for (const Case& c : cases) {
        change(c.path);
        EXPECT_EQ(shownMessages().back(), c.message);
        EXPECT_EQ(record.data.dataPathStatus.view(), "0001");
        EXPECT_EQ(record.programFolderDrive.trimmed(), "E");
        EXPECT_EQ(record.programFolderPath.trimmed(), "APPS\\PAY");
    }
    EXPECT_EQ(fake.files.patterns[0], "D:\\NO SUCH");  // the check used the whole path
    EXPECT_TRUE(rewrites.empty());
}

// The file fails on its attribute, and the last case starts well but yields no entry. The two
// wildcard paths are refused before any search, so their scripted answers are not used.
TEST_F(DataPathChangeTest, APathThatIsNotOneFolderIsRefusedLikeAMissingOne) {
    struct Case {
        std::string path;
        support::ScriptedSearch search;
    } cases[] = {
        {"D:\\KV2WIN.INI", {0, {{0, kAttrArchive, "KV2WIN.INI"}}}},         // a file
        {"D:\\PAY*", {0, {{0, kAttrDirectory, "PAYROLL"}}}},                // a wildcard that matches a folder
        {"D:\\PAY?ROLL", {0, {{0, kAttrDirectory, "PAY_ROLL"}}}},
        {"D:\\GONE", {0, {}}},                                              // found, then gone
    };
    for (const Case& c : cases) {
        fake.files.searches[c.path] = c.search;
        change(c.path);
        EXPECT_EQ(shownMessages().back(), c.path + " does not exist.") << c.path;
        EXPECT_EQ(record.data.dataPathStatus.view(), "0001");
        EXPECT_EQ(record.programFolderPath.trimmed(), "APPS\\PAY");
    }
    EXPECT_TRUE(rewrites.empty());
}

TEST_F(DataPathChangeTest, FailedRewriteKeepsTheProgramFolderAndStatusStaysSet) {
    exists("D:\\ACCOUNTS");
    rewriteFails = true;
    change("D:\\ACCOUNTS");
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Error Occured on Rewrite."});
    EXPECT_EQ(record.data.dataPathStatus.view(), "0001");
    EXPECT_EQ(record.programFolderDrive.trimmed(), "E");

    rewriteFails = false;
    // The status is written on failure only, so the 1 of the first attempt remains although this
    // one adopts the path.
    change("D:\\ACCOUNTS");  // a later success does not clear the status
    EXPECT_EQ(record.programFolderDrive.trimmed(), "D");
    EXPECT_EQ(record.data.dataPathStatus.view(), "0001");
    // The msgpanel between the two rewrites is the error message; the second change shows none.
    EXPECT_EQ(fake.programs.unloads(), (std::vector<std::string>{"readkv2", "msgpanel", "readkv2"}));
}

}  // namespace
}  // namespace kv
