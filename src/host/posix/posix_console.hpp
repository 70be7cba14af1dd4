#pragma once
// The console of a POSIX host: standard output, input and error.

#include <string_view>

#include "host/host.hpp"

namespace kv {

class PosixConsole : public Console {
public:
    /// The descriptors are given so that tests can use pipes.
    explicit PosixConsole(int input = 0, int output = 1, int error = 2);

    /// On a terminal the text goes to its line and column; elsewhere (a pipe,
    /// a file) cursor codes would only be noise, so it is one plain line.
    void writeAt(int line, int column, std::string_view text) override;
    /// One byte, without waiting for Enter on a terminal; '\0' at end of input.
    char readChar() override;
    void diagnostic(std::string_view line) override;

private:
    int input_;
    int output_;
    int error_;
};

}  // namespace kv
