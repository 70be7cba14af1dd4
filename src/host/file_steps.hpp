#pragma once
// The file system calls of a file replacement (host/file_replacement.hpp)
// and of the lock that guards one (host/file_lock.hpp), one step each, on
// descriptors of the C run-time.

#include <string>
#include <string_view>

#include "host/file_problem.hpp"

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
    /// Whether this user may change the file: false when its mode or its
    /// read-only attribute forbids it (an administrator's lock on it); true
    /// for a file that does not exist yet.
    virtual bool mayChange(const std::string& path) = 0;
    /// Takes the exclusive lock that every change of the file takes, without
    /// waiting: a descriptor that holds it, or -1 (problem() InUse when
    /// another process holds it). The lock keeps no reader out, works for a
    /// file not there yet, and the system gives it up when the process ends,
    /// however it ends.
    virtual int tryLock(const std::string& path) = 0;
    /// Gives up a lock that tryLock took, and its descriptor.
    virtual void unlock(int fd) = 0;
    /// Why the step that failed last failed.
    virtual FileProblem problem() const = 0;
};

}  // namespace kv
