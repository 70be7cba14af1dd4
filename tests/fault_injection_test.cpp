// Faults on the real host, in a temporary folder: the folder scan and the
// folder creation of the shell over the POSIX directory services, with the
// faults made real (folders removed, names taken, parents missing) or, where
// the host cannot be made to fail on cue, injected into the search between
// the shell and the real service.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "shell/folders/folder_steps.hpp"
#include "shell/folders/scan.hpp"
#include "support/shell_fixture.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"
#include "host/system/files.hpp"
#include "shell/loop/dialog_loop.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

/// The real directory services, with the continue requests failing (status 2)
/// after a number of answers.
class FailingSearch : public Files {
public:
    explicit FailingSearch(Files& real) : real_(real) {}
    std::optional<std::size_t> failAfter;  ///< answers before the failure; none: never fails

    std::optional<std::string> currentDirectory() override { return real_.currentDirectory(); }
    std::uint8_t startSearch(std::string_view pattern) override {
        answered_ = 0;
        return real_.startSearch(pattern);
    }
    SearchAnswer continueSearch() override {
        if (failAfter && answered_ == *failAfter) return {2, 0, ""};
        ++answered_;
        return real_.continueSearch();
    }
    std::uint16_t makeDirectory(std::string_view path) override { return real_.makeDirectory(path); }
    std::string upperCaseName(std::string_view name) override { return real_.upperCaseName(name); }

private:
    Files& real_;
    std::size_t answered_ = 0;
};

/// Drive D is a temporary folder; the program folder is D:\ACCOUNTS with the
/// data folders A, B and C.
class FaultInjectionRealHost : public support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* name : {"A", "B", "C"}) temp.folder(std::string("ACCOUNTS/") + name);
        setProgramFolder("D", "ACCOUNTS");
        record.control.clear();
        record.data.clear();
        record.data.folderCount.setValue(42);  // from an earlier scan
        fake.programs.defineReturning("new-set", 0);
    }

    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const Text<100>& entry : record.data.folderList)
            if (!entry.isBlank()) names.emplace_back(entry.trimmed());
        return names;
    }

    /// Raises one request and hands the data block back to the shell.
    void request(Flag DataBlock::*flag) {
        (record.data.*flag).set(true);
        ASSERT_TRUE(handleDialogReturn(realShell));
        (record.data.*flag).set(false);
    }

    support::TemporaryFolder temp;
    PathMapper paths{"D=" + temp.path().string(), std::nullopt};
    SystemFiles posix{paths};
    FailingSearch files{posix};
    Host realHost{fake.programs, files, fake.clock, fake.console, fake.processes, fake.failureDetail};
    Shell realShell{record, realHost};
};

TEST_F(FaultInjectionRealHost, ScanOfTheRealFolderListsItsFolders) {
    scanDataFolders(realShell);
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(record.data.folderCount.view(), "003");
    EXPECT_TRUE(reportedErrors().empty());
}

TEST_F(FaultInjectionRealHost, SearchFailingMidwayKeepsTheFoldersFoundSoFar) {
    files.failAfter = 4;  // ".", "..", "A", "B"
    scanDataFolders(realShell);
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"603"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(record.data.folderCount.view(), "042");
    EXPECT_EQ(record.data.listIndex.view(), "0000");
    EXPECT_EQ(record.goBack.byte, '1');
}

TEST_F(FaultInjectionRealHost, SearchFailingBeforeAnyFolderGives602) {
    files.failAfter = 2;  // ".", ".."
    scanDataFolders(realShell);
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"602"}));
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(record.goBack.byte, '1');
}

TEST_F(FaultInjectionRealHost, FolderRemovedAfterTheStartIsStillListedFromTheStartsReading) {
    // The search reads the folder once at its start, as a Windows search
    // hands out what it found: a later removal neither fails nor crashes it.
    ASSERT_EQ(files.startSearch("D:\\ACCOUNTS\\*."), 0);
    fs::remove_all(temp / "ACCOUNTS");
    std::vector<std::string> names;
    for (SearchAnswer answer = files.continueSearch(); answer.status == 0; answer = files.continueSearch())
        names.push_back(answer.name);
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "A", "B", "C"}));
}

TEST_F(FaultInjectionRealHost, ProgramFolderGoneGives603AndABlankList) {
    record.data.folderList[5].set("STALE");
    fs::remove_all(temp / "ACCOUNTS");
    scanDataFolders(realShell);
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"603"}));
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(record.data.folderCount.view(), "042");
}

TEST_F(FaultInjectionRealHost, UnreadableProgramFolderGives603) {
    if (const auto why = support::whyModesDoNotBind()) GTEST_SKIP() << *why;
    fs::permissions(temp / "ACCOUNTS", fs::perms::none);
    scanDataFolders(realShell);
    fs::permissions(temp / "ACCOUNTS", fs::perms(0755));
    EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"603"}));
    EXPECT_TRUE(listed().empty());
}

/// The new-folder request on the real host when the creation fails: 603,
/// nothing launched, the folders as they were.
class FaultInjectionFailedCreation : public FaultInjectionRealHost {
protected:
    void expectRefused(std::string_view name) {
        const std::vector<std::string> before = temp.names();
        const std::vector<std::string> beforeInside = temp.names("ACCOUNTS");
        record.data.folderName.set(name);
        request(&DataBlock::newFolderRequest);
        EXPECT_EQ(reportedErrors(), (std::vector<std::string>{"603"}));
        EXPECT_TRUE(fake.programs.calls() == std::vector<std::string>{"errnote"})
            << fake.programs.calls().size();
        EXPECT_EQ(temp.names(), before);
        EXPECT_EQ(temp.names("ACCOUNTS"), beforeInside);
    }
};

TEST_F(FaultInjectionFailedCreation, NameExists) { expectRefused("B"); }

TEST_F(FaultInjectionFailedCreation, NameExistsInAnotherCase) { expectRefused("b"); }

TEST_F(FaultInjectionFailedCreation, ParentMissing) {
    fs::remove_all(temp / "ACCOUNTS");
    expectRefused("NEW");
    EXPECT_FALSE(fs::exists(temp / "ACCOUNTS"));
}

TEST_F(FaultInjectionFailedCreation, ParentIsAFile) {
    fs::remove_all(temp / "ACCOUNTS");
    temp.file("ACCOUNTS", "a file");
    expectRefused("NEW");
}

TEST_F(FaultInjectionFailedCreation, ParentReadOnly) {
    if (const auto why = support::whyModesDoNotBind())
        GTEST_SKIP() << *why << "; directory_creation_test covers the refusal through a kernel folder";
    fs::permissions(temp / "ACCOUNTS", fs::perms(0555));
    expectRefused("NEW");
    fs::permissions(temp / "ACCOUNTS", fs::perms(0755));
    EXPECT_FALSE(fs::exists(temp / "ACCOUNTS/NEW"));
}

TEST_F(FaultInjectionFailedCreation, SuccessLaunchesTheSetUp) {
    for (const char* name : {"usebegin", "payroll", "useend"}) fake.programs.defineReturning(name, 0);
    record.data.folderName.set("NEW");
    request(&DataBlock::newFolderRequest);
    EXPECT_TRUE(reportedErrors().empty());
    EXPECT_TRUE(fs::is_directory(temp / "ACCOUNTS/NEW"));
    EXPECT_EQ(fake.programs.calls(), (std::vector<std::string>{"new-set", "usebegin", "payroll", "useend"}));
}

}  // namespace
}  // namespace kv
