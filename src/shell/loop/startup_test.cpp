/*
 * Runs startUp against fake modules and checks what it leaves in the record, which messages it
 * shows and which modules it calls. The fixture's fields steer the fakes: a test sets the settings
 * value or the locator's folder, calls startUp, and the fake reader notes which folder and file
 * name it was handed. The table tests reuse one shell for several cases, so they reset the record
 * and count messages from a mark taken before each start.
 */
#include "shell/loop/startup.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "support/shell_fixture.hpp"

namespace kv {
namespace {

class StartupTest : public support::ShellTest {
protected:
    std::optional<std::string> settingsValue;  // nothing: readcfg delivers no value
    std::string locatorFolder;                 // blank: the locator has none
    std::string fileSeenByReader;

    // The fakes capture this and read the fields only when called, so a test may change
    // settingsValue or locatorFolder between two starts.
    void SetUp() override {
        ShellTest::SetUp();
        fake.programs.define("inilocat", [this](BlockList blocks) {
            support::blockAt<SettingsLocatorBlock>(blocks, 0).folder.set(locatorFolder);
            return 0;
        });
        fake.programs.define("readcfg", [this](BlockList blocks) {
            auto& request = support::blockAt<SettingsRequestBlock>(blocks, 0);
            auto& file = support::blockAt<SettingsFileBlock>(blocks, 1);
            // Folder and file name are joined with a bar, so a blank file name stays visible:
            // "E:\ETC|" is a folder without a name.
            fileSeenByReader =
                std::string(file.folder.trimmed()) + "|" + std::string(file.fileName.trimmed());
            EXPECT_EQ(request.key.trimmed(), "Payroll-Path");
            // Without a value the status stays at the zero that startUp put there, which leads to
            // the missing settings message. An empty string still counts as delivered and raises
            // the status.
            if (settingsValue) {
                request.setValue(*settingsValue);
                file.status.setValue(1);
            }
            return 0;
        });
        fake.programs.define("envcheck", [](BlockList blocks) {
            support::blockAt<EnvironmentValue>(blocks, 0).setValue(0x0203);
            return 0;
        });
    }
};

// A delivered but empty value keeps the current directory and shows no message, unlike no value at
// all. "PAY" gives drive P from its first letter, while the path stays that of the current
// directory. The last row's directory has 93 characters, which is accepted, but only 80 of its 90
// letters fit the path.
TEST_F(StartupTest, ProgramFolderFromTheSettingsValue) {
    struct Case {
        std::string current;
        std::optional<std::string> value;
        std::string drive, path;
        bool message;
    } cases[] = {
        {"E:\\APPS\\PAY", std::nullopt, "E", "APPS\\PAY", true},
        {"E:\\APPS\\PAY", "D:\\DATA\\PAY", "D", "DATA\\PAY", false},
        {"E:\\APPS\\PAY", "\\\\SRV\\SHARE\\PAY", "E", "\\\\SRV\\SHARE\\PAY", false},
        {"E:\\APPS\\PAY", "", "E", "APPS\\PAY", false},
        {"E:\\APPS\\PAY", "E:\\", "E", "E:\\", false},
        {"E:\\APPS\\PAY", "PAY", "P", "APPS\\PAY", false},
        {"E:\\APPS\\PAY", "D:\\" + std::string(57, 'A'), "D", std::string(57, 'A'), false},
        {"E:\\" + std::string(90, 'B'), std::nullopt, "E", std::string(80, 'B'), true},
    };
    for (const Case& c : cases) {
        // Drive and path left by the case before would hide a start that sets neither, so each
        // case begins with a new record.
        WorkingRecord fresh;
        record = fresh;
        fake.files.current = c.current;
        settingsValue = c.value;
        const std::size_t messagesBefore = shownMessages().size();
        startUp(shell);
        EXPECT_EQ(record.programFolderDrive.trimmed(), c.drive) << c.current << " " << c.value.value_or("-");
        EXPECT_EQ(record.programFolderPath.trimmed(), c.path) << c.value.value_or("-");
        EXPECT_EQ(shownMessages().size() - messagesBefore, c.message ? 1u : 0u);
    }
}

// The reader column shows what the fake reader was handed, the message column what the user sees.
// They differ when the locator gives a folder: the file name is blank for the reader, yet the
// message names KV2WIN.INI.
TEST_F(StartupTest, MissingSettingsMessageNamesTheDefaultFile) {
    struct Case {
        std::string current, locator, reader, message;
    } cases[] = {
        {"E:\\APPS\\PAY", "", "E:\\APPS\\PAY|KV2WIN.INI",
         "Default-Path in E:\\APPS\\PAY\\KV2WIN.INI does not exist. Using default file"},
        // A drive's root takes no second backslash.
        {"D:\\", "", "D:\\|KV2WIN.INI", "Default-Path in D:\\KV2WIN.INI does not exist. Using default file"},
        // The locator's folder (KV_INI_DIR) keeps the file name blank: the
        // readers' KV2WIN.INI, named as without it.
        {"D:\\APPS", "E:\\", "E:\\|", "Default-Path in E:\\KV2WIN.INI does not exist. Using default file"},
        {"D:\\APPS", "E:\\ETC", "E:\\ETC|",
         "Default-Path in E:\\ETC\\KV2WIN.INI does not exist. Using default file"},
    };
    for (const Case& c : cases) {
        WorkingRecord fresh;
        record = fresh;
        fake.files.current = c.current;
        locatorFolder = c.locator;
        const std::size_t before = shownMessages().size();
        startUp(shell);
        EXPECT_EQ(fileSeenByReader, c.reader);
        ASSERT_EQ(shownMessages().size(), before + 1);
        EXPECT_EQ(shownMessages().back(), c.message);
    }
}

TEST_F(StartupTest, MessageIsCutAt80AndThePathAtItsFirstPairOfBlanks) {
    locatorFolder = "C:\\" + std::string(70, 'S') + "  TAIL";
    startUp(shell);
    ASSERT_EQ(shownMessages().size(), 1u);
    // The words before the path take 16 characters and "C:\" 3 more, so 61 of the 70 letters fit
    // into the 80 shown.
    const std::string expected = ("Default-Path in C:\\" + std::string(70, 'S') + "\\").substr(0, 80);
    EXPECT_EQ(shownMessages()[0], expected);
    // The locator's folder is used and the file name is left as it was (blank).
    EXPECT_EQ(fileSeenByReader, "C:\\" + std::string(70, 'S') + "  TAIL|");
}

// No settings value is set here, which is why msgpanel stands between readcfg and envcheck in the
// list of unloads.
TEST_F(StartupTest, BlocksTodayTextsAndEnvironment) {
    fake.clock.value = "2025090512000000+0100";
    startUp(shell);
    EXPECT_EQ(std::string(record.control.dataBlockVersion.view()), "0054");
    EXPECT_EQ(record.control.interfaceVersion.bytes[0], '2');
    EXPECT_EQ(record.control.controlCode.bytes[0], 'N');
    EXPECT_EQ(record.control.dialogName.view(), "korvalis        ");
    EXPECT_EQ(record.data.today.view(), "05092025");
    EXPECT_EQ(record.data.currentYear.view(), "25");
    EXPECT_EQ(record.data.versionText.trimmed(), "Version 20.04");
    EXPECT_EQ(record.data.versionDateText.trimmed(), "Version Date 2025/09/05");
    EXPECT_EQ(record.data.releaseText.trimmed(), "July 2025");
    EXPECT_EQ(record.data.environmentCode.value(), 0x0203u);
    EXPECT_EQ(record.launch.programFolder.trimmed(), "D:\\ACCOUNTS");
    EXPECT_EQ(record.data.functionCode.view(), "0000");
    EXPECT_EQ(record.data.listIndex.view(), "0000");
    EXPECT_FALSE(record.data.exitRequest.raised());
    // Every module is unloaded right after its call.
    EXPECT_EQ(fake.programs.unloads(),
              (std::vector<std::string>{"inilocat", "readcfg", "msgpanel", "envcheck"}));
}

// The version text is set before the directory is read and so survives; the other texts, the
// folder and the environment code keep their empty state. The only module called is errnote, for
// the error itself.
TEST_F(StartupTest, UnreadableCurrentDirectoryReports601AndStops) {
    fake.files.current.reset();
    startUp(shell);
    EXPECT_EQ(reportedErrors(), std::vector<std::string>{"601"});
    EXPECT_EQ(record.data.versionText.trimmed(), "Version 20.04");
    EXPECT_TRUE(record.data.versionDateText.isBlank());
    EXPECT_TRUE(record.data.releaseText.isBlank());
    EXPECT_TRUE(record.programFolderDrive.isBlank());
    EXPECT_TRUE(record.programFolderPath.isBlank());
    EXPECT_EQ(record.data.environmentCode.value(), 0u);
    EXPECT_EQ(fake.programs.calls(), std::vector<std::string>{"errnote"});
}

}  // namespace
}  // namespace kv
