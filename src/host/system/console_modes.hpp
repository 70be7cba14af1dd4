#pragma once
// The console's modes around a launch; defined in posix/console_modes.cpp
// and windows/console_modes.cpp.
//
// On Windows a program may leave the console in modes of its own (the COBOL
// run-time's curses takes line input and echo away for its screens), and
// every later program would read without Enter and echo: the modes are
// kept before each launch and put back after it, as the terminal's state is
// on Linux (where curses hands the terminal back itself). Launched programs
// also get the console's virtual-terminal processing, so that the escape
// codes of a C program that clears its screen act rather than show.

#include <cstdint>

namespace kv {

class LaunchConsoleModes {
public:
    /// Keeps the console's present modes, then sets those of a launch.
    LaunchConsoleModes();
    /// Puts the kept modes back.
    ~LaunchConsoleModes();
    LaunchConsoleModes(const LaunchConsoleModes&) = delete;
    LaunchConsoleModes& operator=(const LaunchConsoleModes&) = delete;

private:
    // Used by the Windows definition only: POSIX has nothing to keep.
    [[maybe_unused]] std::uint32_t input_ = 0;
    [[maybe_unused]] std::uint32_t output_ = 0;
    [[maybe_unused]] bool inputKept_ = false;   ///< standard input is a console
    [[maybe_unused]] bool outputKept_ = false;  ///< standard output is a console
};

}  // namespace kv
