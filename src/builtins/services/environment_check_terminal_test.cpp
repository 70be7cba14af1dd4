// envcheck on real terminals and on none: what probeTerminal finds.
#include "builtins/services/environment_check.hpp"

#include <gtest/gtest.h>

#include "support/scoped_variable.hpp"
#include "support/settings_fixture.hpp"
#include "support/standard_streams.hpp"

namespace kv {
namespace {

using support::ScopedVariable;

class EnvironmentCheckTerminalTest : public support::SettingsFixture {
protected:
    /// Calls envcheck; the 2 bytes it left, read little-endian.
    unsigned check() {
        // Starts with all bits set, so that a byte envcheck leaves alone shows up: an untouched
        // block would read as 65535.
        unsigned char block[2] = {0xff, 0xff};
        void* blocks[] = {block};
        EXPECT_EQ(makeEnvironmentCheck(context)->call(blocks), 0);
        // The low byte comes first: bytes 3 and 0 give 3.
        return block[0] | (block[1] << 8);
    }
};

TEST_F(EnvironmentCheckTerminalTest, NoTerminalGivesZero) {
    // TERM names a terminal with colours, so the zero comes from the missing terminal and not from
    // TERM.
    const ScopedVariable term("TERM", "xterm-256color");
    EXPECT_EQ(support::onTheNullDevice([this] { return check(); }), 0u);
}

TEST_F(EnvironmentCheckTerminalTest, TerminalAndItsColours) {
    struct Case {
        const char* term;
        const char* noColour;
        unsigned value;
    };
    // Only the first case has both bits, 1 + 2 = 3; a set NO_COLOR, or a TERM that promises no
    // colours, leaves 1.
    const Case cases[] = {
        {"xterm-256color", nullptr, 3}, {"xterm-256color", "1", 1},       {"vt100", nullptr, 1},
        {"dumb", nullptr, 1},           {"no-such-terminal", nullptr, 1}, {nullptr, nullptr, 1},
    };
    for (const Case& c : cases) {
        const ScopedVariable term("TERM", c.term);
        const ScopedVariable noColour("NO_COLOR", c.noColour);
        const std::optional<unsigned> value = support::onATerminal([this] { return check(); });
        // An empty result means no terminal could be opened; the skip leaves the whole test, not
        // just this case.
        if (!value) GTEST_SKIP() << "no terminal that a test can open here (Windows)";
        EXPECT_EQ(*value, c.value) << (c.term ? c.term : "(unset)");
    }
}

}  // namespace
}  // namespace kv
