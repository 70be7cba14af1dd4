#pragma once
// The steps of a file replacement on this system; defined in
// posix/file_steps.cpp and windows/file_steps.cpp.

#include "host/file_steps.hpp"

namespace kv {

class SystemFileSteps : public FileSteps {
public:
    int create(std::string& pathTemplate) override;
    bool write(int fd, std::string_view bytes) override;
    bool setMode(int fd, unsigned mode) override;
    bool flush(int fd) override;
    bool close(int fd) override;
    /// Renames (POSIX) or moves over the old file with MoveFileEx, written
    /// through (Windows); on POSIX the folder is then flushed so that the new
    /// name survives a crash.
    bool rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    unsigned modeFor(const std::string& path) override;
    /// POSIX: no write bit at all, or none for this user; Windows: the
    /// read-only attribute, or no right to write it.
    bool mayChange(const std::string& path) override;
    /// POSIX: flock on the file itself (on its folder while it is not there),
    /// taken again when a change replaced the file meanwhile. Windows: a
    /// hidden lock file beside it, ".NAME.lock", gone with the last handle:
    /// Windows moves no file over one that a process holds open, and its
    /// locks keep readers out of the bytes they cover.
    int tryLock(const std::string& path) override;
    void unlock(int fd) override;
    FileProblem problem() const override { return problem_; }

private:
    /// Keeps why a step failed (from the system's last error), and returns false.
    bool failed();

    FileProblem problem_ = FileProblem::None;
};

}  // namespace kv
