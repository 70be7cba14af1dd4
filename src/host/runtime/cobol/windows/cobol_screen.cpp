// On Windows the COBOL run-time draws its screens on the console with a
// curses of its own, which it keeps inside and does not export: the shell
// reaches it only through the run-time's functions. No signal disposition
// of it stays behind.

#include "host/runtime/cobol/system/cobol_screen.hpp"

#include <cstdio>

namespace kv {

struct CobolScreen::StartState {};

CobolScreen::CobolScreen(const LibcobFunctions& libcob) : libcob_(libcob) {}
CobolScreen::~CobolScreen() = default;
CobolScreen::CobolScreen(CobolScreen&&) noexcept = default;

bool CobolScreen::shown() const {
    const cob_global* global = libcob_.globalPointer();
    return global != nullptr && global->cob_screen_initialized && libcob_.clearRuntimeScreen;
}

void CobolScreen::handBack() const { std::fflush(stdout); }

void CobolScreen::reset() const {
    std::fflush(stdout);
    // The last form would stay on the console under the next program's
    // lines and the end of the run: the run-time blanks its screen, and its
    // curses knows the console blank, so the next screen draws whole. The
    // console's modes come back with the launch's end (console_modes.hpp).
    if (shown()) libcob_.clearRuntimeScreen();
}

}  // namespace kv
