#pragma once
// A small disk of its own mounted on a folder for the length of a test, so
// that a test can fill it up: a tmpfs on Linux, where the test may mount one
// (as root, as CI runs); none on Windows.

#include <cstddef>
#include <filesystem>

namespace kv::support {

class SmallDisk {
public:
    /// Mounts a disk of `bytes` on the folder, which must exist and be empty.
    SmallDisk(const std::filesystem::path& folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    /// Writes a file that takes every byte still free.
    void fill() const;

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace kv::support
