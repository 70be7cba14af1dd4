#include "builtins/services/environment_check.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(EnvironmentCheckValueTest, BitsFollowTheTerminal) {
    struct Case {
        TerminalFacts facts;
        std::uint16_t value;
    };
    const Case cases[] = {
        {{false, false}, 0},
        {{true, false}, 1},
        {{true, true}, 3},
        {{false, true}, 0},  // colours of no terminal do not count
    };
    for (const Case& c : cases) EXPECT_EQ(environmentValue(c.facts), c.value);
}

}  // namespace
}  // namespace kv
