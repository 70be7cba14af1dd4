#include "dialog/tui/clean_ending.hpp"

#include <termios.h>
#include <unistd.h>

namespace kv::tui {

namespace {

// Read by a signal handler, which has no other way to reach them.
termios normalModes{};
bool haveNormalModes = false;

extern "C" void endCleanly(int signal) {
    // Only async-signal-safe calls here.
    if (haveNormalModes) tcsetattr(STDIN_FILENO, TCSADRAIN, &normalModes);
    const char newline[] = "\r\n";
    ssize_t written = write(STDOUT_FILENO, newline, sizeof newline - 1);
    (void)written;
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}

}  // namespace

void armCleanEnding(SignalDispositions& outside) {
    haveNormalModes = tcgetattr(STDIN_FILENO, &normalModes) == 0;
    outside.replaceDefaults(endCleanly, {SIGINT, SIGQUIT, SIGTERM});
}

}  // namespace kv::tui
