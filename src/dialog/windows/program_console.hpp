#pragma once
// The console of the programs the window launches. kvshell.exe is a
// window program (no console of its own, so a clerk starting it from a
// shortcut sees no empty console); the suite's console programs (C programs,
// COBOL DISPLAY and ACCEPT, screen programs) get one the first time a
// request launches programs, shown while they run and hidden again when the
// window takes over. A kvshell.exe whose standard handles were given to it
// (a pipe, a file, a parent's console) keeps them.

namespace kv::dialog {

class ProgramConsole {
public:
    /// Before programs run: a console exists and is shown.
    void show();
    /// The window is back: a console of our own is hidden.
    void hide();

private:
    bool own_ = false;
};

/// For kvshell.exe's own output (--help, --version, --check) and the
/// programs of a scripted run: the console of the command prompt it was
/// started from, when it has no standard output of its own.
void useParentConsole();

}  // namespace kv::dialog
