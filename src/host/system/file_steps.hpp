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
};

}  // namespace kv
