// The demo suite's in-use rule and set-up on a site: while one clerk's
// session has a data folder open (usebegin ran, useend not yet), another
// clerk's Remove is refused; a master file that cannot be written stops the
// set-up. The session that has the folder open is this test process, which
// calls the demo's usebegin and useend as a shell does.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "host/system/library_loader.hpp"
#include "record/launch_block.hpp"
#include "support/process_runner.hpp"
#include "support/scoped_variable.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;

const fs::path kDemoPrograms = fs::path(KV_DEMO_PROGRAMS_DIR) / "suite";

using DemoEntry = int (*)(void*);

/// One demo program, loaded into this process as a shell loads it.
class DemoProgram {
public:
    DemoProgram(const std::string& file, const std::string& entry)
        : library_(loader_.open(kDemoPrograms / support::programFile(file)).library) {
        if (library_) entry_ = reinterpret_cast<DemoEntry>(library_->symbol(entry));
    }
    bool loaded() const { return entry_ != nullptr; }
    int operator()(LaunchBlock& block) const { return entry_(&block); }

private:
    SystemLibraryLoader loader_;
    std::unique_ptr<LoadedLibrary> library_;
    DemoEntry entry_ = nullptr;
};

/// Drive D holds the demo's data: D:\PAYROLL\NORTHWIND with its master file.
class DemoInUseEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        root.folder("PAYROLL/NORTHWIND");
        root.file("PAYROLL/NORTHWIND/master.dat", "MASTER NORTHWIND\n");
        root.file("KV2WIN.INI", "[Settings]\r\nPayroll-Path=D:\\PAYROLL\r\n");
    }

    /// Another clerk's shell removing the folder; its transcript.
    std::string removeAsAnotherClerk() const {
        root.file("remove.kvs", "set folder-name NORTHWIND\nraise remove-folder\n");
        const support::ProcessRun run = support::runProcess(KV_SHELL_BINARY, root.path(), drives());
        EXPECT_TRUE(run.exited && run.exitCode == 0) << run.errors;
        return root.read("remove.txt");
    }
    std::map<std::string, std::string> drives() const {
        return {{"KV_DRIVES", "D=" + root.path().string()},
                {"KV_PATH", kDemoPrograms.string()},
                {"KV_DIALOG_SCRIPT", (root / "remove.kvs").string()},
                {"KV_DIALOG_TRANSCRIPT", (root / "remove.txt").string()}};
    }
    /// The launch block as the shell fills it for the folder.
    static LaunchBlock blockFor(std::string_view folder) {
        LaunchBlock block{};
        block.reset();
        block.dataFolderPath.set(std::string("D:\\PAYROLL\\") + std::string(folder));
        block.dataFolderName.set(folder);
        block.masterFileName.set("master.dat");
        block.userName.set("CLERK");
        return block;
    }

    support::TemporaryFolder root;
};

TEST_F(DemoInUseEndToEnd, ARemovalWaitsUntilTheClerkWhoOpenedTheFolderIsDone) {
    const support::ScopedVariable mapped("KV_DRIVES", "D=" + root.path().string());
    const DemoProgram usebegin("usebegin", "usebegin"), useend("useend", "useend");
    ASSERT_TRUE(usebegin.loaded() && useend.loaded());
    LaunchBlock block = blockFor("NORTHWIND");
    usebegin(block);

    const std::string refused = removeAsAnotherClerk();
    EXPECT_NE(refused.find("error 704"), std::string::npos) << refused;
    EXPECT_TRUE(fs::exists(root / "PAYROLL" / "NORTHWIND" / "master.dat"));

    useend(block);
    EXPECT_EQ(root.names("PAYROLL/NORTHWIND"), std::vector<std::string>{"master.dat"}) << "its mark is gone";
    const std::string removed = removeAsAnotherClerk();
    EXPECT_EQ(removed.find("error 704"), std::string::npos) << removed;
    EXPECT_FALSE(fs::exists(root / "PAYROLL" / "NORTHWIND"));
}

TEST_F(DemoInUseEndToEnd, AMasterFileThatCannotBeWrittenStopsTheSetUp) {
    const support::ScopedVariable mapped("KV_DRIVES", "D=" + root.path().string());
    const DemoProgram newSet("new-set", "new__set");
    ASSERT_TRUE(newSet.loaded());
    root.folder("PAYROLL/BOOKS2026");
    // A disk that fills up after the first few bytes of the master file.
    const std::optional<int> functionCode = support::withFilesCutAt(4, [&] {
        LaunchBlock block = blockFor("BOOKS2026");
        newSet(block);
        return static_cast<int>(block.functionCode.value().value_or(99));
    });
    if (!functionCode) GTEST_SKIP() << "files cannot be cut short here";
    EXPECT_EQ(*functionCode, 1) << "the set-up is refused";
    EXPECT_TRUE(root.names("PAYROLL/BOOKS2026").empty()) << "no master file cut short is left";
}

}  // namespace
}  // namespace kv
