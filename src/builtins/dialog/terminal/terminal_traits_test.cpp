/*
 * Checks the whole text of terminalTraits over a table of facts. The rows fall on both sides of
 * the limit of 8 colours, and 256 described colours with the refusal set still give "no colours
 * (NO_COLOR is set)", so the refusal is decided before the count.
 */
#include "builtins/dialog/terminal/terminal_traits.hpp"

#include <gtest/gtest.h>

namespace kv::dialog {
namespace {

TEST(TerminalTraits, ColoursAreTheDescriptionsCountUnlessNoColorRefusesThemAndAMissingTerminalIsSaid) {
    struct Case {
        TerminalFacts facts;
        bool noTerminalHere;
        std::string traits;
    } cases[] = {
        {{false, false, false, 256},
         true,
         ", 256 colours, no terminal"},  // xterm-256color, run from a script
        {{true, true, false, 8}, false, ", 8 colours"},
        {{true, false, false, 2}, false, ", no colours"},
        {{false, false, false, 0}, true, ", no colours, no terminal"},  // TERM names no entry
        {{true, false, true, 256}, false, ", no colours (NO_COLOR is set)"},
        {{false, false, true, 256}, true, ", no colours (NO_COLOR is set), no terminal"},
    };
    for (const Case& c : cases) EXPECT_EQ(terminalTraits(c.facts, c.noTerminalHere), c.traits);
}

}  // namespace
}  // namespace kv::dialog
