/*
 * Calls the dialog run-time through a fake context with no dialog script, and checks two ways a
 * call ends without a dialog: a block list that lacks one of the two blocks, and a process with no
 * usable terminal. The fixture holds the control and data block; the tests pass their addresses as
 * the shell would, then compare raw bytes, the return code and what reached the fake console.
 */
#include "builtins/dialog/dialog_runtime.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "builtins/dialog/interactive_dialog.hpp"
#include "support/fake_builtin_context.hpp"
#include "builtins/services/block_check.hpp"
#include "record/control_block.hpp"
#include "record/data_block.hpp"

namespace kv {
namespace {

class DialogRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The block is cleared before the control code goes in, so that clearing cannot undo it.
        control.clear();
        control.controlCode.set("N");
        data.clear();
    }

    support::FakeBuiltinContext world;
    ControlBlock control;
    DataBlock data;
};

// Without a script the run-time is the terminal dialog or, with no terminal,
// the one that reports it: either way a short call touches nothing.
TEST_F(DialogRuntimeTest, WithoutAScriptACallShortOfTwoBlocksTouchesNothing) {
    auto dialog = makeDialogRuntime(world.context);
    // Kept as strings of their own: a view would follow the block, and the comparison after the
    // calls would hold whatever had changed.
    const std::string controlBefore(rawView(control));
    const std::string dataBefore(rawView(data));
    const std::array<void*, 2> oneAndNull = {&control, nullptr};
    const std::array<void*, 2> nullAndData = {nullptr, &data};
    // The second list stops before the null, so only its length is short; the last two have the
    // full length with one null each.
    for (const BlockList blocks :
         {BlockList(), BlockList(oneAndNull.data(), 1), BlockList(oneAndNull), BlockList(nullAndData)}) {
        EXPECT_EQ(dialog->call(blocks), kMissingBlocks) << blocks.size() << " blocks";
    }
    EXPECT_EQ(rawView(control), controlBefore);
    EXPECT_EQ(rawView(data), dataBefore);
    EXPECT_TRUE(world.fake.console.diagnostics.empty());
}

TEST_F(DialogRuntimeTest, WithoutAScriptOrTerminalTheCallFailsWithDialogError1) {
    // The outcome depends on where the test runs, so it is skipped where a real dialog would open
    // and wait for a clerk.
    if (interactiveDialogState().usable)
        GTEST_SKIP() << "a terminal is at hand: the terminal dialog would start";
    auto dialog = makeDialogRuntime(world.context);
    const std::array<void*, 2> blocks = {&control, &data};
    EXPECT_EQ(dialog->call(BlockList(blocks)), 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&control);
    // Read byte by byte, so the host's own byte order plays no part: 0 and 1 give 0 * 256 + 1 = 1.
    EXPECT_EQ(bytes[40] * 256 + bytes[41], 1);  // the dialog error code, most significant first
    // An assertion that ends the test here, since the next line indexes the first diagnostic.
    ASSERT_EQ(world.fake.console.diagnostics.size(), 1u);
    EXPECT_NE(world.fake.console.diagnostics[0].find(noInteractiveDialogReason()), std::string::npos);
}

}  // namespace
}  // namespace kv
