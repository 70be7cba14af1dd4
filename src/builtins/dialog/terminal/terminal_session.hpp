#pragma once
// The curses screen of the terminal dialog: opened with newterm on standard
// input and output, handed back to the shell in normal mode between calls.
// While the dialog has handed it back, nothing of the dialog's stays in
// force: its signal dispositions, its character-set locale and, where a
// launched program's run-time uses the same curses library, its current
// screen are the ones from before it took the terminal.

#include <memory>
#include <string>

#include "builtins/dialog/terminal/key_map.hpp"
#include "builtins/dialog/terminal/signal_dispositions.hpp"

struct screen;

namespace kv::dialog {

/// What the description of the terminal that TERM names says of the dialog.
enum class TerminalDescription {
    Fit,                 ///< terminfo knows it, and it can place the cursor
    Unset,               ///< TERM is not set, or empty
    Unknown,             ///< terminfo has no such terminal
    NoCursorAddressing,  ///< it cannot place the cursor ("dumb" and its kind): no dialog can be drawn
};
TerminalDescription describeTerminal();

/// Standard input and output are terminals and TERM names a terminal fit for the dialog.
bool terminalUsable();

class TerminalSession {
public:
    /// A new screen, in curses mode; nothing when newterm fails.
    static std::unique_ptr<TerminalSession> open();
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    /// Back into curses mode after leave(), at the terminal's present size,
    /// repainting everything (a program may have written to the terminal
    /// meanwhile).
    void enter();
    /// Hands the terminal back in normal mode (def_prog_mode, endwin).
    void leave();
    /// What was typed at the terminal and not read (keys typed while a
    /// program ran) is discarded, the terminal's input and curses' own: at
    /// once in curses mode, else at the next enter(), before anything shows.
    void discardTypedKeys();
    /// The last hand-back before the shell ends: afterwards the normal screen
    /// is cleared, so that no program's screen stays behind the prompt.
    void leaveForGood() { clearOnLeave_ = true; }
    bool active() const { return active_; }
    const ExtendedKeys& extendedKeys() const { return extendedKeys_; }

private:
    TerminalSession(struct screen* screen, std::string terminalLocale, std::string outsideLocale,
                    SignalDispositions outsideSignals);
    void takeSize();

    struct screen* screen_;
    struct screen* outsideScreen_ = nullptr;  ///< current before enter(), when not ours
    std::string terminalLocale_;              ///< the terminal's character set (LC_CTYPE)
    std::string outsideLocale_;
    SignalDispositions dialogSignals_;
    SignalDispositions outsideSignals_;
    ExtendedKeys extendedKeys_;
    bool active_ = true;
    bool clearOnLeave_ = false;
    bool discardTyped_ = false;
};

}  // namespace kv::dialog
