#pragma once
// What the COBOL run-time's screen leaves behind between launches, taken
// away so that the next program starts as in a new run.
//
// The run-time draws its screens with curses, which it starts on its first
// screen and keeps for the rest of the run: the form stays in curses' memory,
// later plain DISPLAY and ACCEPT go to that screen (each at its first line,
// over the old form), and curses' own handlers for window-size changes and
// stop keys stay installed, so that a resize cuts the next program's read.
// After a launch, the shell ends that screen, clears it and tells the
// run-time it has none: plain DISPLAY and ACCEPT of the next program go to
// the terminal line by line again, and the run-time's next screen starts
// blank (curses comes back with the same screen). The signal dispositions
// go back to those in force when the run-time started. The run-time's start
// sets the character set to "C", in which its curses shows letters beyond a-z
// as blanks; on POSIX the shell gives it the terminal's (the locale's) back.
// On Windows the run-time's screen is the console's: the run-time blanks it
// after a launch, and the console's modes come back with the launch's end.

#include <memory>

#include "host/runtime/cobol/libcob_functions.hpp"

namespace kv {

class CobolScreen {
public:
    /// Just after the run-time started, before any screen of its own.
    explicit CobolScreen(const LibcobFunctions& libcob);
    ~CobolScreen();
    CobolScreen(CobolScreen&&) noexcept;

    /// A program still runs (the shell shows a note): the screen is handed
    /// back in normal mode only, to be repainted when the program draws again.
    void handBack() const;
    /// No program of the run-time runs: the screen is ended and cleared as above.
    void reset() const;

private:
    /// What the system keeps of the run-time's start (its signal dispositions).
    struct StartState;

    bool shown() const;

    const LibcobFunctions& libcob_;
    std::unique_ptr<StartState> start_;
};

}  // namespace kv
