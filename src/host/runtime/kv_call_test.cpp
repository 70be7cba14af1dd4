/*
 * Drives kv_call and kv_cancel with no target registered, then through a CallTargetRegistration
 * that lives for one test, so the global target is null again whichever test runs next.
 */
#include "host/runtime/kv_call.hpp"

#include <gtest/gtest.h>

#include "support/fake_host.hpp"
#include "kv_program.h"

namespace kv {
namespace {

TEST(KvCall, WithoutARuntimeNothingIsFound) {
    // Starts at neither 0 nor 1, so the check below shows that kv_call wrote it.
    int found = 7;
    EXPECT_EQ(kv_call("counter", 0, nullptr, &found), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(kv_call(nullptr, 0, nullptr, nullptr), 0);
    kv_cancel("counter");
    kv_cancel(nullptr);
}

TEST(KvCall, ReachesTheRegisteredRuntimeAndRefusesBadArguments) {
    support::FakePrograms programs;
    programs.define("counter", [](BlockList blocks) {
        static_cast<char*>(blocks[0])[0] = 'C';
        return 1;
    });
    CallTargetRegistration target(programs);
    int found = 7;
    // A count of 1 without an array is refused before the program could touch blocks[0].
    EXPECT_EQ(kv_call("counter", 1, nullptr, &found), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(kv_call("counter", -1, nullptr, &found), 0);
    EXPECT_EQ(found, 0);
    char block[1] = {};
    void* blocks[] = {block};
    EXPECT_EQ(kv_call("counter", 1, blocks, &found), 1);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(block[0], 'C');
    kv_cancel("counter");
    EXPECT_EQ(programs.unloads(), std::vector<std::string>{"counter"});
}

}  // namespace
}  // namespace kv
