/*
 * Tests the guard on its own with small pointer arrays, and through six built-ins called with too
 * few or null blocks. The built-in test keeps an image of the request block and a known settings
 * file, so that a module that acts before its guard shows up as a changed byte, a changed file or
 * a posted notice.
 */
#include "builtins/services/block_check.hpp"

#include <gtest/gtest.h>

#include "builtins/services/environment_check.hpp"
#include "builtins/services/error_report.hpp"
#include "builtins/services/message_panel.hpp"
#include "builtins/services/settings_file/settings_locator.hpp"
#include "builtins/services/settings_file/settings_reader.hpp"
#include "builtins/services/settings_file/settings_writer.hpp"
#include "support/block_bytes.hpp"
#include "support/settings_fixture.hpp"

namespace kv {
namespace {

class BlockCheckMissingBlocksTest : public support::SettingsFixture {};

TEST_F(BlockCheckMissingBlocksTest, EveryModuleRefusesTooFewBlocksWithoutTouchingThem) {
    using Make = std::unique_ptr<Program> (*)(BuiltinContext&);
    struct Case {
        const char* name;
        Make make;
        std::size_t blocks;
    };
    const Case cases[] = {
        {"inilocat", makeSettingsLocator, 1}, {"readcfg", makeSettingsReader, 2},
        {"readkv2", makeSettingsWriter, 2},   {"envcheck", makeEnvironmentCheck, 1},
        {"errnote", makeErrorReport, 1},      {"msgpanel", makeMessagePanel, 1},
    };
    folder.file("KV2WIN.INI", "Payroll-Path=D:\\X\n");
    for (const Case& c : cases) {
        prepare("KV2WIN.INI");
        const std::string before = support::image(request);
        EXPECT_NE(c.make(context)->call({}), 0) << c.name;
        void* nulls[] = {nullptr, nullptr};
        // The count is right here but the pointers are null, so it is the null test of hasBlocks
        // that must refuse.
        EXPECT_NE(c.make(context)->call(BlockList(nulls, c.blocks)), 0) << c.name;
        // Only a module that needs two blocks can get a short list that is not empty; its one
        // block is real, so a write would show.
        if (c.blocks == 2) {
            void* one[] = {&request};
            EXPECT_NE(c.make(context)->call(one), 0) << c.name;
            EXPECT_EQ(support::image(request), before) << c.name;
        }
    }
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(folder.read("KV2WIN.INI"), "Payroll-Path=D:\\X\n");
}

TEST(BlockCheckTest, CountsAndNulls) {
    int a = 0;
    int b = 0;
    void* two[] = {&a, &b};
    void* withNull[] = {&a, nullptr};
    EXPECT_TRUE(hasBlocks(two, 2));
    EXPECT_TRUE(hasBlocks(two, 1));
    // The size is compared first, so the search never runs past the two elements.
    EXPECT_FALSE(hasBlocks(two, 3));
    EXPECT_FALSE(hasBlocks(withNull, 2));
    EXPECT_TRUE(hasBlocks(withNull, 1));
    EXPECT_TRUE(hasBlocks({}, 0));
}

}  // namespace
}  // namespace kv
