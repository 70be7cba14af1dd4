#pragma once
// Waiting in end-to-end tests for what another process does at its own pace.

#include <chrono>
#include <functional>
#include <thread>

namespace kv::support {

/// Polls until `done` holds; false after the timeout. The only way the
/// end-to-end tests wait: the shell and its programs run at their own pace.
inline bool eventually(const std::function<bool()>& done,
                       std::chrono::seconds timeout = std::chrono::seconds(15)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

}  // namespace kv::support
