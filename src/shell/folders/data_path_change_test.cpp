/*
 * Drives changeDataPath against scripted file searches and a fake readkv2, and checks the
 * messages, the stored value and the program folder left in the record. The fixture scripts which
 * paths the search finds, then change() types a path and runs the whole change. Tests steer the
 * fake writer through members that it reads at each call. Where a path is refused beforehand, they
 * also check that the writer was not called.
 */
#include "shell/folders/data_path_change.hpp"

#include <gtest/gtest.h>

#include "support/shell_fixture.hpp"

namespace kv {
namespace {

class DataPathChangeTest : public support::ShellTest {
protected:
    // While false, the fake leaves the status that storeDataPath zeroed before the call, which
    // counts as stored.
    bool rewriteFails = false;
    /// The settings status readkv2 leaves when it fails, and the file it says it tried.
    char failedStatus = '1';
    std::string triedFolder = "E:\\APPS\\PAY", triedFile = "kv2win.ini";
    std::vector<std::string> rewrites;  // key|value|folder|file

    void SetUp() override {
        ShellTest::SetUp();
        record.data.clear();
        record.currentDirectory.set("E:\\APPS\\PAY");
        record.settingsRequest.clear();
        // changeDataPath sets the value of the request but not its key, so the key must be in
        // place beforehand.
        record.settingsRequest.key.set("Payroll-Path");
        setProgramFolder("E", "APPS\\PAY");
        // Without this answer a missing folder on D: would be reported as a drive that cannot be
        // reached, because showWhyNotAFolder searches the root before it says that a path does not
        // exist.
        reachable("D:\\*");
        reachable("\\\\SERVER\\SHARE\\*");
        fake.programs.define("readkv2", [this](BlockList blocks) {
            auto& request = support::blockAt<SettingsRequestBlock>(blocks, 0);
            auto& file = support::blockAt<SettingsFileBlock>(blocks, 1);
            // Logged before the failure branch changes folder and file, so the entry shows what
            // the shell asked for.
            rewrites.push_back(std::string(request.key.trimmed()) + "|" + std::string(request.value()) + "|" +
                               std::string(file.folder.trimmed()) + "|" +
                               std::string(file.fileName.trimmed()));
            if (rewriteFails) {
                file.status.bytes[0] = failedStatus;
                // settingsFileText builds the file in the message from these two, so a failure can
                // name another file than the one requested.
                file.folder.set(triedFolder);
                file.fileName.set(triedFile);
            }
            return 0;
        });
    }

    /// The search finds the path as a folder, and the folder can be listed.
    void exists(const std::string& path) {
        // The start answers 0 and the next call delivers a folder entry; its name X does not
        // matter, as lookAtPath goes by status and attribute.
        fake.files.searches[path] = {0, {{0, kAttrDirectory, "X"}}};
        reachable(path + "\\*");
    }
    /// A drive root or share that can be searched.
    void reachable(const std::string& pattern) {
        fake.files.searches[pattern] = {0, {{0, kAttrDirectory, "."}}};
    }
    void change(const std::string& path) {
        record.data.dataPath.set(path);
        changeDataPath(shell);
    }
    // Holds for a refusal and for a failed rewrite alike: status 1 and the program folder from
    // SetUp. The argument only labels a failed check.
    void expectUnchanged(const std::string& typed) {
        EXPECT_EQ(record.data.dataPathStatus.view(), "0001") << typed;
        EXPECT_EQ(record.programFolderDrive.trimmed(), "E") << typed;
        EXPECT_EQ(record.programFolderPath.trimmed(), "APPS\\PAY") << typed;
    }
};

// D:/ACCOUNTS/DATA/ is stored as D:\ACCOUNTS\DATA and splits into drive D and path ACCOUNTS\DATA,
// while a share leaves the drive blank and goes whole into the path.
TEST_F(DataPathChangeTest, ExistingPathIsStoredAndAdopted) {
    struct Case {
        std::string typed, stored, drive, folderPath;
    } cases[] = {
        {"D:\\ACCOUNTS", "D:\\ACCOUNTS", "D", "ACCOUNTS"},
        {"\\\\SERVER\\SHARE\\DATA", "\\\\SERVER\\SHARE\\DATA", "", "\\\\SERVER\\SHARE\\DATA"},
        {"\\\\SERVER\\SHARE", "\\\\SERVER\\SHARE", "", "\\\\SERVER\\SHARE"},  // a share can be searched
        // Blanks around the path and trailing backslashes are not part of it.
        {"  D:\\ACCOUNTS  ", "D:\\ACCOUNTS", "D", "ACCOUNTS"},
        {"D:\\ACCOUNTS\\", "D:\\ACCOUNTS", "D", "ACCOUNTS"},
        {"D:\\ACCOUNTS\\\\\\", "D:\\ACCOUNTS", "D", "ACCOUNTS"},
        {"\\\\SERVER\\SHARE\\DATA\\", "\\\\SERVER\\SHARE\\DATA", "", "\\\\SERVER\\SHARE\\DATA"},
        // One backslash between parts; a slash is one.
        {"D:\\\\ACCOUNTS\\\\DATA", "D:\\ACCOUNTS\\DATA", "D", "ACCOUNTS\\DATA"},
        {"D:/ACCOUNTS/DATA/", "D:\\ACCOUNTS\\DATA", "D", "ACCOUNTS\\DATA"},
        {"//SERVER/SHARE//DATA", "\\\\SERVER\\SHARE\\DATA", "", "\\\\SERVER\\SHARE\\DATA"},
        {"D:\\" + std::string(57, 'L'), "D:\\" + std::string(57, 'L'), "D", std::string(57, 'L')},  // 60
    };
    for (const Case& c : cases) {
        // Put back for each case, since the one before adopted its own folder and several cases
        // expect the same result.
        setProgramFolder("E", "APPS\\PAY");
        // The tidied spelling is scripted, so the search must be made with the path as stored, not
        // as typed.
        exists(c.stored);
        change(c.typed);
        // The value is compared at its full width of 60, padded with blanks, while key, folder and
        // file are trimmed.
        EXPECT_EQ(rewrites.back(),
                  "Payroll-Path|" + support::padded(c.stored, 60) + "|E:\\APPS\\PAY|kv2win.ini");
        EXPECT_EQ(record.programFolderDrive.trimmed(), c.drive) << c.typed;
        EXPECT_EQ(record.programFolderPath.trimmed(), c.folderPath) << c.typed;
        // A success does not write the status, so it is still what SetUp left.
        EXPECT_EQ(record.data.dataPathStatus.view(), "0000");
        EXPECT_TRUE(shownMessages().empty());
        fake.files.patterns.clear();
    }
}

// Paths that a later start could not read back as the folder checked:
// refused with a message before any search, nothing written.
TEST_F(DataPathChangeTest, PathsTheNextStartCannotUseAreRefused) {
    const std::string form = "Type the data path as D:\\FOLDER or \\\\SERVER\\SHARE\\FOLDER.";
    struct Case {
        std::string typed, message;
    } cases[] = {
        {"D:\\" + std::string(58, 'L'), "A data path may have at most 60 characters."},  // 61
        {"D:\\" + std::string(90, 'L'), "A data path may have at most 60 characters."},
        {"OTHER", form},
        {"D:", form},
        {"D:PAYROLL", form},
        {"\\PAYROLL", form},
        {"\\\\SERVER", form},
        {"\\\\SERVER\\", form},
        {"\\\\\\SHARE", form},
        {"1:\\PAYROLL", form},
        {"D:\\A:\\B", form},
        {"D:\\", "A data path must name a folder on the drive, as D:\\FOLDER."},
        {"D:\\\\", "A data path must name a folder on the drive, as D:\\FOLDER."},
        {"D:\\PAY\\..\\OTHER", "A data path may not contain . or .. as a folder."},
        {"D:\\..", "A data path may not contain . or .. as a folder."},
        {"D:\\.\\PAY", "A data path may not contain . or .. as a folder."},
        {"\\\\SERVER\\SHARE\\..", "A data path may not contain . or .. as a folder."},
        {"D:\\JAN  2026", "A data path may not contain two blanks in a row."},
        {"D:\\PAY \\DATA", "A folder in a data path may not end with a blank or a dot."},
        {"D:\\PAY\\ \\", "A folder in a data path may not end with a blank or a dot."},
        {"D:\\PAY.", "A folder in a data path may not end with a blank or a dot."},
    };
    for (const Case& c : cases) {
        // Scripted as an existing folder, so the refusal can only come from the check of the typed
        // text.
        exists(c.typed);
        change(c.typed);
        EXPECT_EQ(shownMessages().back(), c.message) << c.typed;
        expectUnchanged(c.typed);
    }
    EXPECT_TRUE(fake.files.patterns.empty());
    EXPECT_TRUE(rewrites.empty());
}

TEST_F(DataPathChangeTest, APathThatIsNotOneFolderIsRefusedWithItsReason) {
    struct Case {
        std::string typed;
        support::ScriptedSearch search;
        std::string message;
    } cases[] = {
        {"D:\\NO SUCH", {2, {}}, "D:\\NO does not exist."},  // the message cuts at the first blank
        {" D:\\MISSING", {2, {}}, "D:\\MISSING does not exist."},
        {"D:\\KV2WIN.INI", {0, {{0, kAttrArchive, "KV2WIN.INI"}}}, "D:\\KV2WIN.INI is a file, not a folder."},
        {"D:\\PAY*", {0, {{0, kAttrDirectory, "PAYROLL"}}}, "D:\\PAY* does not exist."},  // a wildcard
        {"D:\\PAY?ROLL", {0, {{0, kAttrDirectory, "PAY_ROLL"}}}, "D:\\PAY?ROLL does not exist."},
        {"D:\\GONE", {0, {}}, "D:\\GONE does not exist."},  // found, then gone
        {"Q:\\PAYROLL", {2, {}}, "drive Q: cannot be reached."},
        {"\\\\NOBODY\\SHARE\\DATA", {2, {}}, "\\\\NOBODY\\SHARE cannot be reached."},
    };
    for (const Case& c : cases) {
        // The script is keyed without the leading blanks, because the search gets the trimmed
        // path.
        fake.files.searches[std::string(c.typed.substr(c.typed.find_first_not_of(' ')))] = c.search;
        change(c.typed);
        EXPECT_EQ(shownMessages().back(), c.message) << c.typed;
        expectUnchanged(c.typed);
    }
    EXPECT_EQ(fake.files.patterns[0], "D:\\NO SUCH");  // the check used the whole path
    EXPECT_TRUE(rewrites.empty());
}

// The folder passes isOneFolder, which looks at its own entry, and then fails readable(), which
// searches D:\LOCKED\*.
TEST_F(DataPathChangeTest, AFolderThatCannotBeListedIsNotSaved) {
    fake.files.searches["D:\\LOCKED"] = {0, {{0, kAttrDirectory, "LOCKED"}}};  // it exists
    fake.files.searches["D:\\LOCKED\\*"] = {2, {}};                            // but cannot be read
    change("D:\\LOCKED");
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"D:\\LOCKED cannot be read."});
    expectUnchanged("D:\\LOCKED");
    EXPECT_TRUE(rewrites.empty());
}

// The failure status is '1' here, for which rewriteReason has no text, so a single message is
// shown.
TEST_F(DataPathChangeTest, FailedRewriteKeepsTheProgramFolderAndStatusStaysSet) {
    exists("D:\\ACCOUNTS");
    rewriteFails = true;
    change("D:\\ACCOUNTS");
    EXPECT_EQ(shownMessages(), std::vector<std::string>{"Error Occured on Rewrite."});
    EXPECT_EQ(record.data.dataPathStatus.view(), "0001");
    EXPECT_EQ(record.programFolderDrive.trimmed(), "E");

    rewriteFails = false;
    change("D:\\ACCOUNTS");  // a later success does not clear the status
    EXPECT_EQ(record.programFolderDrive.trimmed(), "D");
    EXPECT_EQ(record.data.dataPathStatus.view(), "0001");
    // The failed change unloads the writer and then the message panel; the successful one shows
    // nothing and unloads only the writer.
    EXPECT_EQ(fake.programs.unloads(), (std::vector<std::string>{"readkv2", "msgpanel", "readkv2"}));
}

// readkv2 says why it did not store the path: the clerk is told that reason,
// about the file it tried; a status without a reason gives the published note alone.
TEST_F(DataPathChangeTest, AFailedRewriteTellsTheReasonReadkv2Gave) {
    // Statuses 2 and 3 replace the published note, 4 to 6 add a second message with the reason,
    // and 1 and 9 leave the note alone.
    const struct {
        char status;
        std::vector<std::string> messages;
    } cases[] = {
        {'1', {"Error Occured on Rewrite."}},
        {'2', {"D:\\SITE\\KV2WIN.INI is read-only: the data path stays E:\\APPS\\PAY."}},
        {'3', {"The settings file is in use by another clerk. Try the change again."}},
        {'4',
         {"Error Occured on Rewrite.",
          "D:\\SITE\\KV2WIN.INI cannot be written: no space is left on its disk."}},
        {'5', {"Error Occured on Rewrite.", "D:\\SITE\\KV2WIN.INI cannot be written: permission denied."}},
        {'6',
         {"Error Occured on Rewrite.",
          "D:\\SITE\\KV2WIN.INI cannot be written: another program has it open."}},
        {'9', {"Error Occured on Rewrite."}},  // a site's own readkv2 may leave any digit
    };
    exists("D:\\ACCOUNTS");
    rewriteFails = true;
    triedFolder = "D:\\SITE";
    triedFile = "KV2WIN.INI";
    for (const auto& c : cases) {
        failedStatus = c.status;
        messages.clear();
        change("D:\\ACCOUNTS");
        EXPECT_EQ(shownMessages(), c.messages) << c.status;
        expectUnchanged(std::string(1, c.status));
    }
    triedFolder = "D:\\";  // a drive's root: one backslash before the name
    failedStatus = '2';
    messages.clear();
    change("D:\\ACCOUNTS");
    EXPECT_EQ(shownMessages(),
              std::vector<std::string>{"D:\\KV2WIN.INI is read-only: the data path stays E:\\APPS\\PAY."});
}

}  // namespace
}  // namespace kv
