// envcheck on real terminals and on none: what probeTerminal finds.
#include "builtins/services/environment_check.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/scoped_variable.hpp"
#include "support/settings_fixture.hpp"

namespace kv {
namespace {

using support::ScopedVariable;

/// Standard input and output replaced for the length of a test.
class StandardStreams {
public:
    // Keeps duplicates of descriptors 0 and 1, as dup2 closes what they stood for; without the
    // copies the former streams could not be brought back.
    StandardStreams(int in, int out) : savedIn_(::dup(0)), savedOut_(::dup(1)) {
        ::dup2(in, 0);
        ::dup2(out, 1);
    }
    // Puts the saved streams back first and then closes the copies, so that none stays open after
    // a test.
    ~StandardStreams() {
        ::dup2(savedIn_, 0);
        ::dup2(savedOut_, 1);
        ::close(savedIn_);
        ::close(savedOut_);
    }

private:
    int savedIn_;
    int savedOut_;
};

class EnvironmentCheckTerminalTest : public support::SettingsFixture {
protected:
    /// Calls envcheck; the 2 bytes it left, read little-endian.
    unsigned check() {
        // Preset to all ones, so that a byte left unwritten cannot pass for a zero.
        unsigned char block[2] = {0xff, 0xff};
        void* blocks[] = {block};
        EXPECT_EQ(makeEnvironmentCheck(context)->call(blocks), 0);
        return block[0] | (block[1] << 8);
    }
};

TEST_F(EnvironmentCheckTerminalTest, NoTerminalGivesZero) {
    const int null = ::open("/dev/null", O_RDWR);
    ASSERT_GE(null, 0);
    unsigned value = 0xffff;
    {
        // The inner block ends before the value is compared, so a failed comparison is printed to
        // the real standard output and not to the null device.
        StandardStreams streams(null, null);
        ScopedVariable term("TERM", "xterm-256color");
        value = check();
    }
    ::close(null);
    EXPECT_EQ(value, 0u);
}

TEST_F(EnvironmentCheckTerminalTest, TerminalAndItsColours) {
    int controller = -1;
    int terminal = -1;
    // Opens one pseudo-terminal for all cases; the controller end stays open until they have run,
    // as closing it would hang up the terminal.
    ASSERT_EQ(::openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    struct Case {
        const char* term;
        const char* noColour;
        unsigned value;
    };
    const Case cases[] = {
        {"xterm-256color", nullptr, 3},
        {"xterm-256color", "1", 1},
        {"vt100", nullptr, 1},
        {"dumb", nullptr, 1},
        {"no-such-terminal", nullptr, 1},
        {nullptr, nullptr, 1},
    };
    for (const Case& c : cases) {
        unsigned value = 0xffff;
        {
            // Input and output both go to the terminal end, as bit 0 needs both to be terminals.
            StandardStreams streams(terminal, terminal);
            ScopedVariable term("TERM", c.term);
            ScopedVariable noColour("NO_COLOR", c.noColour);
            value = check();
        }
        EXPECT_EQ(value, c.value) << (c.term ? c.term : "(unset)");
    }
    ::close(terminal);
    ::close(controller);
}

}  // namespace
}  // namespace kv
