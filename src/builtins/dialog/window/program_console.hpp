#pragma once
// The console of kvshell.exe and of the programs the window launches.
// Started from a shortcut, kvshell.exe has a console of its own that nobody
// needs while the window has the clerk: it is hidden then, and shown while
// launched programs run (C programs that print, COBOL DISPLAY and ACCEPT,
// screen programs). Started from a command prompt it shares the prompt's
// console, which is left as it is.

namespace kv::dialog {

class ProgramConsole {
public:
    /// Before programs run: a console of our own is shown.
    void show();
    /// The window has the clerk: a console of our own is hidden.
    void hide();

private:
    /// Whether the console is kvshell.exe's alone (decided once).
    bool own();

    int own_ = -1;  ///< -1: not yet known
};

}  // namespace kv::dialog
