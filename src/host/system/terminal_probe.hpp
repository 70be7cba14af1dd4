#pragma once
// What the terminal of this process can do (POSIX: isatty and terminfo;
// Windows: the console); defined in posix/terminal_probe.cpp and
// windows/terminal_probe.cpp, their shared part in system/terminal_probe.cpp.

namespace kv {

struct TerminalFacts {
    bool terminals = false;  ///< standard input and output are terminals
    bool colours = false;    ///< the terminal shows at least 8 colours, and NO_COLOR does not refuse them
    bool coloursRefused = false;  ///< NO_COLOR is set (and not empty)
    /// What the description of TERM says (terminfo's "colors"; 0 where there
    /// is none), whether or not this process has a terminal.
    int describedColours = 0;
};

/// Standard input and output checked to be terminals; colours unless NO_COLOR
/// is set (on POSIX, from the terminfo entry of TERM: "colors" of at least 8).
TerminalFacts probeTerminal();

/// Whether NO_COLOR asks for no colours: set and not empty (no-color.org).
/// Defined in system/terminal_probe.cpp, the same on every system.
bool coloursRefused();

}  // namespace kv
