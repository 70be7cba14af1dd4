#include "builtins/dialog/terminal/clean_ending.hpp"

#include "host/posix/interrupted_ending.hpp"

namespace kv::dialog {

namespace {

extern "C" void endCleanly(int signal) { endInterrupted(signal); }
extern "C" void endInTheDialog(int signal) { endWithDialogUp(signal); }

}  // namespace

void armCleanEnding(SignalDispositions& outside) {
    rememberNormalModes();
    outside.replaceDefaults(endCleanly, {SIGINT, SIGQUIT, SIGTERM, SIGHUP});
}

void armDialogEnding(const SignalDispositions& outside) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        if (!outside.isDefault(signal)) continue;
        struct sigaction action {};
        action.sa_handler = endInTheDialog;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace kv::dialog
