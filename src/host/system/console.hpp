#pragma once
// The console of the system: standard output, input and error; defined in
// posix/console.cpp and windows/console.cpp.

#include <string_view>

#include "host/host.hpp"

namespace kv {

/// What the console says when it waits for a key.
inline constexpr std::string_view kPressAKey = "Press a key.";

/// The C run-time's descriptors of the three streams: tests give pipes.
struct StandardStreams {
    int input = 0;
    int output = 1;
    int error = 2;
};

class SystemConsole : public Console {
public:
    explicit SystemConsole(StandardStreams streams = {});
    /// On a terminal or console the text goes to its line and column;
    /// elsewhere (a pipe, a file) cursor moves would only be noise, so it is
    /// one plain line.
    void writeAt(int line, int column, std::string_view text) override;
    /// One byte, without waiting for Enter on a POSIX terminal; '\0' at end
    /// of input. Where it waits for a person (a terminal, a console), it
    /// asks first: " Press a key." after what the console shows.
    char readChar() override;
    void diagnostic(std::string_view line) override;
    /// POSIX: standard input was a terminal at the start and has hung up
    /// (its controlling side closed, with or without a SIGHUP that reached
    /// us). Windows: never; the system ends a process whose console closes.
    bool gone() override;

private:
    StandardStreams streams_;
    [[maybe_unused]] bool startedOnTerminal_ = false;  // POSIX only
};

}  // namespace kv
