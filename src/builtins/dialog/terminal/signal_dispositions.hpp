#pragma once
// The dispositions of the signals that curses takes over while it runs
// (interrupt, quit, terminate, stop, window size), and the hang-up that the
// dialog ends on itself, saved and put back as one:
// the dialog's are in force only while the dialog has the terminal, so that
// none of them interrupts a launched program's reads.

#include <signal.h>

#include <array>
#include <initializer_list>

namespace kv::dialog {

class SignalDispositions {
public:
    /// The dispositions in force now.
    static SignalDispositions current();
    /// Puts these dispositions in force.
    void install() const;
    /// `handler` for each of `signals` whose disposition here is the default.
    void replaceDefaults(void (*handler)(int), std::initializer_list<int> signals);
    /// The disposition of `signal` here is the default (not ignored, no handler).
    bool isDefault(int signal) const;

private:
    static constexpr std::array<int, 6> kSignals = {SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGWINCH, SIGHUP};
    std::array<struct sigaction, kSignals.size()> actions_{};
};

}  // namespace kv::dialog
