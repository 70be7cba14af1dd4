#include "builtins/dialog/terminal/signal_dispositions.hpp"

namespace kv::dialog {

SignalDispositions SignalDispositions::current() {
    SignalDispositions saved;
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], nullptr, &saved.actions_[i]);
    return saved;
}

void SignalDispositions::replaceDefaults(void (*handler)(int), std::initializer_list<int> signals) {
    for (int signal : signals)
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            if (kSignals[i] == signal && actions_[i].sa_handler == SIG_DFL) {
                actions_[i] = {};
                actions_[i].sa_handler = handler;
            }
}

bool SignalDispositions::isDefault(int signal) const {
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        if (kSignals[i] == signal) return actions_[i].sa_handler == SIG_DFL;
    return false;
}

void SignalDispositions::install() const {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &actions_[i], nullptr);
}

}  // namespace kv::dialog
