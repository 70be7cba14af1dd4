#include "shell/loop/loop_requests.hpp"

#include <gtest/gtest.h>

#include "support/shell_fixture.hpp"

namespace kv {
namespace {

class LoopRequestsTest : public support::ShellTest {};

TEST_F(LoopRequestsTest, AMissingDocumentOutputIsNamedWithWhereItWasLookedFor) {
    fake.programs.remove("docoutpt");
    documentOutput(shell);
    EXPECT_EQ(fake.console.diagnostics,
              std::vector<std::string>{"kvshell: program \"docoutpt\" not found; looked in the fake host"});
    EXPECT_EQ(record.returnCode, 0);
    EXPECT_TRUE(reports.empty());  // no error code of its own: the published flow reports none
}

}  // namespace
}  // namespace kv
