#pragma once
// The console of a Windows host: standard output, input and error.

#include <string_view>

#include "host/host.hpp"

namespace kv {

class WindowsConsole : public Console {
public:
    /// On a console the text goes to its line and column; elsewhere (a pipe,
    /// a file) it is one plain line.
    void writeAt(int line, int column, std::string_view text) override;
    /// One byte; '\0' at end of input.
    char readChar() override;
    void diagnostic(std::string_view line) override;
};

}  // namespace kv
