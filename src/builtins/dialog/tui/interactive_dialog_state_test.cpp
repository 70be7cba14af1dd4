/*
 * Checks terminalTraits by its whole text, separators included: the leading comma matters because
 * the caller appends the result to a line already begun. A count of 8 is the lowest that is given
 * as a number.
 */
#include "builtins/dialog/interactive_dialog.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(InteractiveDialogState, ColoursAreTheDescriptionsCountAndAMissingTerminalIsSaid) {
    struct Case {
        TerminalFacts facts;
        bool noTerminalHere;
        std::string traits;
    } cases[] = {
        {{false, false, 256}, true, ", 256 colours, no terminal"},  // xterm-256color, run from a script
        {{true, true, 8}, false, ", 8 colours"},
        {{true, false, 2}, false, ", no colours"},
        {{false, false, 0}, true, ", no colours, no terminal"},  // TERM names no entry
    };
    for (const Case& c : cases) EXPECT_EQ(terminalTraits(c.facts, c.noTerminalHere), c.traits);
}

}  // namespace
}  // namespace kv
