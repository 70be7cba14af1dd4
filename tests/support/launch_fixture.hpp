#pragma once
// Test helpers for the launches: the launch block image built byte by byte
// from its published layout, and a shell on the fake host whose programs keep
// what they received.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "record/launch_block.hpp"
#include "support/block_bytes.hpp"
#include "support/shell_fixture.hpp"

namespace kv::support {

/// The launch block's published size.
inline constexpr std::size_t kLaunchBlockSize = 854;

/// A launch block image written at the published offsets.
struct LaunchImage {
    std::string bytes = std::string(kLaunchBlockSize, ' ');

    /// The block after a reset: digit fields zero, text fields blank.
    static LaunchImage afterReset() {
        LaunchImage image;
        return image.put(470, "00000").put(477, "0000000").put(635, std::string(20, '0'));
    }
    static LaunchImage filledWith(char c) {
        LaunchImage image;
        image.bytes.assign(kLaunchBlockSize, c);
        return image;
    }
    LaunchImage& put(std::size_t offset, std::string_view text) {
        bytes.replace(offset, text.size(), text);
        return *this;
    }
    /// A text field: the text, blank-padded to the width.
    LaunchImage& field(std::size_t offset, std::size_t width, std::string_view text) {
        return put(offset, std::string(text) + std::string(width - text.size(), ' '));
    }
};

/// What an earlier launch left in the block: the launches that do not reset
/// it must keep every byte they do not set.
inline const LaunchImage kPrevious = LaunchImage::filledWith('#');

inline void loadLaunchBlock(LaunchBlock& launch, const LaunchImage& image) {
    image.bytes.copy(reinterpret_cast<char*>(&launch), kLaunchBlockSize);
}

/// A change that a program makes to the launch block it received.
using BlockChange = std::function<void(void* block)>;

/// Sets the function code (offset 471) that a program leaves.
inline BlockChange leaveFunctionCode(std::string code) {
    return [code](void* block) { writeAt(block, 471, code); };
}

using Strings = std::vector<std::string>;

/// One run of a chain of launches: what some programs leave, which are missing,
/// and what follows.
struct ChainCase {
    std::string title;
    std::map<std::string, BlockChange> changes;
    Strings missing;
    Strings launched;  ///< not-found calls marked "?"
    char goBack;
    char folderOpen;
};

/// A shell on the fake host: program folder D:\ACCOUNTS, the data block in its
/// start state.
class LaunchFixture : public ShellTest {
protected:
    LaunchFixture() {
        record.control.dialogErrorCode.setValue(0);
        record.data.clear();
        record.functionCode.zero();
        setProgramFolder("D", "ACCOUNTS");
    }

    /// A program that keeps an image of the launch block it received, then
    /// makes its change and returns its result.
    void program(const std::string& name, BlockChange change = {}, int result = 0) {
        fake.programs.define(name, [this, name, change, result](BlockList blocks) {
            EXPECT_EQ(blocks.size(), 1u) << name;
            received[name].push_back(readAt(blocks[0], 0, kLaunchBlockSize));
            if (change) change(blocks[0]);
            return result;
        });
    }
    void programs(std::initializer_list<std::string> names) {
        for (const std::string& name : names) program(name);
    }

    /// Defines the programs of a chain with the case's changes, then removes the missing ones.
    void defineChain(const Strings& names, const ChainCase& c) {
        for (const std::string& name : names) {
            auto change = c.changes.find(name);
            program(name, change == c.changes.end() ? BlockChange{} : change->second);
        }
        for (const std::string& name : c.missing) fake.programs.remove(name);
    }
    void expectChain(const ChainCase& c) const {
        EXPECT_EQ(launched(), c.launched);
        EXPECT_EQ(record.goBack.byte, c.goBack);
        EXPECT_EQ(record.folderOpen.byte, c.folderOpen);
    }

    std::string launchImage() const { return readAt(&record.launch, 0, kLaunchBlockSize); }
    /// Program calls, not-found calls marked with "?", errnote and msgpanel left out.
    std::vector<std::string> launched() const {
        std::vector<std::string> names;
        for (const std::string& name : fake.programs.attempts())
            if (name != "errnote" && name != "msgpanel") names.push_back(name);
        return names;
    }
    std::map<std::string, std::vector<std::string>> received;
};

/// The not-found text with a nine-character name slot.
inline std::string notFoundText(std::string_view slot) {
    std::string text = "    \"" + std::string(slot) + "\" not found in program library";
    return text + std::string(76 - text.size(), ' ');
}

}  // namespace kv::support
