#include "host/posix/cobol_screen.hpp"

#include <cstdio>

namespace kv {

CobolScreen::CobolScreen(const LibcobFunctions& libcob) : libcob_(libcob) {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], nullptr, &startDispositions_[i]);
}

bool CobolScreen::shown() const {
    const cob_global* global = libcob_.globalPointer();
    return global != nullptr && global->cob_screen_initialized && libcob_.endScreen && libcob_.screenEnded;
}

void CobolScreen::handBack() const {
    std::fflush(stdout);
    // Curses resumes after endwin: the run-time's next screen takes the terminal back by itself.
    if (shown() && !libcob_.screenEnded()) libcob_.endScreen();
}

void CobolScreen::reset() const {
    std::fflush(stdout);
    if (!shown()) return;
    if (libcob_.clearScreen) libcob_.clearScreen();  // drawn blank when it comes back; nothing is sent now
    if (!libcob_.screenEnded()) libcob_.endScreen();
    libcob_.globalPointer()->cob_screen_initialized = 0;
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &startDispositions_[i], nullptr);
}

}  // namespace kv
