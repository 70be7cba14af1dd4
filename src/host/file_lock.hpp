#pragma once
// An exclusive lock on a file, held while the object lives, so that
// processes that change one shared file (several clerks' shells and one
// settings file) do it one after another (FileSteps::tryLock says how each
// system locks). The wait for another holder is
// bounded: a holder that never lets go (a process stopped in a debugger, a
// share that lost its lock) is told, not waited for forever.

#include <chrono>
#include <string>

#include "host/file_steps.hpp"

namespace kv {

class FileLock {
public:
    /// Takes the lock of the file's changes, trying again until `wait` has
    /// passed while another process holds it.
    FileLock(FileSteps& steps, const std::string& path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    /// Why the lock is not held: InUse after the wait, else what the system said.
    FileProblem problem() const { return problem_; }

private:
    FileSteps& steps_;
    int fd_ = -1;
    FileProblem problem_ = FileProblem::None;
};

}  // namespace kv
