/*
 * Records how the process handles each signal in kSignals and can later put that handling back,
 * pairing signal and action by index.
 */
#include "dialog/tui/signal_dispositions.hpp"

namespace kv::tui {

SignalDispositions SignalDispositions::current() {
    SignalDispositions saved;
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], nullptr, &saved.actions_[i]);
    return saved;
}

void SignalDispositions::install() const {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &actions_[i], nullptr);
}

}  // namespace kv::tui
