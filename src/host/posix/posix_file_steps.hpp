#pragma once
// The steps of a file replacement on POSIX.

#include "host/file_steps.hpp"

namespace kv {

class PosixFileSteps : public FileSteps {
public:
    int create(std::string& pathTemplate) override;
    bool write(int fd, std::string_view bytes) override;
    bool setMode(int fd, unsigned mode) override;
    bool flush(int fd) override;
    bool close(int fd) override;
    /// Renames, then flushes the folder so the new name survives a crash.
    bool rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    unsigned modeFor(const std::string& path) override;
};

}  // namespace kv
