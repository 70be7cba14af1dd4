/*
 * Runs SystemConsole on pipes instead of a terminal, so the tests cover its plain branches: lines
 * without cursor sequences, and reads without a prompt. Each test swaps one descriptor for a pipe
 * end.
 */
#include "host/system/console.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace kv {
namespace {

/// A pipe whose ends close with the test.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(ends), 0); }
    ~Pipe() {
        closeWrite();
        if (ends[0] >= 0) ::close(ends[0]);
    }
    void closeWrite() {
        if (ends[1] >= 0) ::close(ends[1]);
        // Marks the end as closed, so that the destructor after drain() does not close the same
        // number twice.
        ends[1] = -1;
    }
    std::string drain() {
        // read() reports the end only once no write end is open; without this the loop would wait
        // forever.
        closeWrite();
        std::string text;
        char buffer[256];
        for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        return text;
    }
};

TEST(Console, WritesPlainLinesWhenOutputIsNoTerminal) {
    Pipe output;
    SystemConsole console({.input = 0, .output = output.ends[1], .error = 2});
    console.writeAt(24, 1, "Dialog System Error = 0001");
    console.writeAt(3, 10, "second");
    EXPECT_EQ(output.drain(), "Dialog System Error = 0001\nsecond\n");
}

TEST(Console, DiagnosticsGoToTheErrorDescriptorAsLines) {
    Pipe error;
    SystemConsole console({.input = 0, .output = 1, .error = error.ends[1]});
    console.diagnostic("kvshell: one line");
    EXPECT_EQ(error.drain(), "kvshell: one line\n");
}

TEST(Console, ReadsOneCharacterAndEndOfInputReturnsAtOnce) {
    Pipe input;
    ASSERT_EQ(::write(input.ends[1], "xy", 2), 2);
    input.closeWrite();
    SystemConsole console({.input = input.ends[0], .output = 1, .error = 2});
    EXPECT_EQ(console.readChar(), 'x');
    EXPECT_EQ(console.readChar(), 'y');
    // With the pipe empty and closed, NUL comes back however often it is asked for.
    EXPECT_EQ(console.readChar(), '\0');
    EXPECT_EQ(console.readChar(), '\0');
}

}  // namespace
}  // namespace kv
