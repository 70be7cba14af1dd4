#pragma once
// The curses screen of the terminal dialog: opened with newterm on standard
// input and output, handed back to the shell in normal mode between calls.

#include <memory>

struct screen;

namespace kv::tui {

/// Standard input and output are terminals and TERM names a known terminal.
bool terminalUsable();

class TerminalSession {
public:
    /// A new screen, in curses mode; nothing when newterm fails.
    static std::unique_ptr<TerminalSession> open();
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    /// Back into curses mode after leave(), repainting everything (a program
    /// may have written to the terminal meanwhile).
    void enter();
    /// Hands the terminal back in normal mode (def_prog_mode, endwin).
    void leave();
    bool active() const { return active_; }

private:
    explicit TerminalSession(struct screen* screen) : screen_(screen) {}
    struct screen* screen_;
    bool active_ = true;
};

}  // namespace kv::tui
