/*
 * Remembers the terminal's modes, then puts a handler that calls endInterrupted in place of
 * default dispositions for three signals.
 */
#include "builtins/dialog/tui/clean_ending.hpp"

#include "host/system/interrupted_ending.hpp"

namespace kv::tui {

namespace {

extern "C" void endCleanly(int signal) { endInterrupted(signal); }

}  // namespace

void armCleanEnding(SignalDispositions& outside) {
    rememberNormalModes();
    outside.replaceDefaults(endCleanly, {SIGINT, SIGQUIT, SIGTERM});
}

}  // namespace kv::tui
