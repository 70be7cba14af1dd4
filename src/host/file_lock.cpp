#include "host/file_lock.hpp"

#include <thread>

namespace kv {

namespace {

/// How often a lock that another process holds is tried again: a change of
/// the settings file takes a few milliseconds.
constexpr std::chrono::milliseconds kRetryInterval{10};

}  // namespace

FileLock::FileLock(FileSteps& steps, const std::string& path, std::chrono::milliseconds wait)
    : steps_(steps) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        fd_ = steps_.tryLock(path);
        if (fd_ >= 0) return;
        problem_ = steps_.problem();
        if (problem_ != FileProblem::InUse || std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(kRetryInterval);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) steps_.unlock(fd_);
}

}  // namespace kv
