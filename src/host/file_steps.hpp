#pragma once
// The file system calls of a file replacement (host/file_replacement.hpp),
// one step each, on descriptors of the C run-time.

#include <string>
#include <string_view>

namespace kv {

/// The file system calls of a replacement, one step each. Abstract so that a
/// test can make any single step fail.
class FileSteps {
public:
    virtual ~FileSteps() = default;
    /// Creates and opens a new file from a template ending in XXXXXX, whose
    /// name it completes; the descriptor, or -1.
    virtual int create(std::string& pathTemplate) = 0;
    /// Writes all the bytes.
    virtual bool write(int fd, std::string_view bytes) = 0;
    /// Sets the permission bits.
    virtual bool setMode(int fd, unsigned mode) = 0;
    /// Brings the content to the disk.
    virtual bool flush(int fd) = 0;
    /// Closes the descriptor; it is gone even when this fails.
    virtual bool close(int fd) = 0;
    /// Puts the new file in the old one's place.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;
    /// The permission bits of an existing file, or those a new file gets.
    virtual unsigned modeFor(const std::string& path) = 0;
};

}  // namespace kv
