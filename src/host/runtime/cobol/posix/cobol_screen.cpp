#include "host/runtime/cobol/system/cobol_screen.hpp"

#include <signal.h>

#include <array>
#include <clocale>
#include <cstdio>

namespace kv {

namespace {

constexpr std::array<int, 6> kSignals = {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGTSTP, SIGWINCH};

}  // namespace

struct CobolScreen::StartState {
    std::array<struct sigaction, kSignals.size()> dispositions{};
};

CobolScreen::CobolScreen(const LibcobFunctions& libcob)
    : libcob_(libcob), start_(std::make_unique<StartState>()) {
    // The run-time's start sets the character set to "C", and its curses then
    // draws every byte of a UTF-8 letter beyond a-z as a blank ("M  ller"):
    // its screens take the terminal's character set, as the dialog's do.
    std::setlocale(LC_CTYPE, "");
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], nullptr, &start_->dispositions[i]);
}

CobolScreen::~CobolScreen() = default;
CobolScreen::CobolScreen(CobolScreen&&) noexcept = default;

// True also means that endScreen and screenEnded are not null, so callers use both unchecked;
// clearScreen needs its own test.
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
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        sigaction(kSignals[i], &start_->dispositions[i], nullptr);
}

}  // namespace kv
