// Random typed data paths: whatever the data path change accepts, a fresh
// start reads back as that very folder.

#include <gtest/gtest.h>

#include <random>

#include "shell/context/program_folder.hpp"
#include "shell/folders/data_path_change.hpp"
#include "shell/folders/typed_data_path.hpp"
#include "shell/loop/startup.hpp"
#include "support/shell_fixture.hpp"

namespace kv {
namespace {

// Keeps one string as the whole settings store: the fake readkv2 copies block 0 into it and the
// fake readcfg hands it back with status 1, so a path outlives the record it was typed into.
class DataPathRoundTrip : public support::ShellTest {
protected:
    std::string stored;  // what readkv2 last stored

    void SetUp() override {
        ShellTest::SetUp();
        fake.files.current = "E:\\APPS\\PAY";
        fake.files.everyPattern = support::ScriptedSearch{0, {{0, kAttrDirectory, "X"}}};
        fake.programs.define("inilocat", [](BlockList) { return 0; });
        fake.programs.define("envcheck", [](BlockList) { return 0; });
        fake.programs.define("readkv2", [this](BlockList blocks) {
            stored = support::blockAt<SettingsRequestBlock>(blocks, 0).value();
            return 0;
        });
        fake.programs.define("readcfg", [this](BlockList blocks) {
            support::blockAt<SettingsRequestBlock>(blocks, 0).setValue(stored);
            support::blockAt<SettingsFileBlock>(blocks, 1).status.setValue(1);
            return 0;
        });
    }

    // Replaces the whole record before starting up, so the folder returned can come only from what
    // readcfg hands back, not from what the change left in memory.
    std::string freshStartFolder() {
        record = WorkingRecord{};
        startUp(shell);
        return programFolderText(record);
    }
};

TEST_F(DataPathRoundTrip, EveryAcceptedPathIsTheFolderOfTheNextStart) {
    // Beginnings of every kind, then parts of letters, dots, blanks,
    // colons and separators.
    const std::string_view beginnings[] = {"D:\\",     "d:\\", " D:\\", "D:", "\\\\SRV\\SH",
                                           "//SRV/SH", "\\",   "",      "Q"};
    constexpr std::string_view kAlphabet = "DdQ:\\\\\\/. .AB1";
    // The seed is fixed and the numbers are used with plain remainders, so every run tries the
    // same 3000 paths.
    std::mt19937 random(34);
    int accepted = 0;
    startUp(shell);
    for (int round = 0; round < 3000; ++round) {
        std::string typed(beginnings[random() % std::size(beginnings)]);
        const std::size_t length = random() % 70;
        for (std::size_t i = 0; i < length; ++i) typed += kAlphabet[random() % kAlphabet.size()];
        // Emptied so that text here after changeDataPath means this round's path was stored; a
        // round that stores nothing counts as refused and is skipped.
        stored.clear();
        record.data.dataPath.set(typed);
        changeDataPath(shell);
        if (stored.empty()) continue;
        ++accepted;
        const TypedDataPath checked = readTypedDataPath(typed);
        ASSERT_FALSE(checked.refusal) << '[' << typed << ']';
        // Must be read before freshStartFolder, which overwrites the record.
        EXPECT_EQ(programFolderText(record), checked.path) << '[' << typed << ']';
        EXPECT_EQ(freshStartFolder(), checked.path) << '[' << typed << ']';
    }
    // Without this floor the test would pass even if every path were refused.
    EXPECT_GT(accepted, 50);
}

}  // namespace
}  // namespace kv
