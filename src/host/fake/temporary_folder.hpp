#pragma once
// A temporary folder on the real host for tests of the POSIX services,
// removed with everything in it (read-only folders included) at the end.

#include <filesystem>
#include <string_view>

namespace kv::fake {

class TemporaryFolder {
public:
    TemporaryFolder();
    /// In another base folder, e.g. one in memory for a test of many entries.
    explicit TemporaryFolder(const std::filesystem::path& base);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// Creates a folder (and the folders above it) below this one.
    std::filesystem::path folder(std::string_view relative) const;
    /// Creates a file holding text below this one; its folder must exist.
    std::filesystem::path file(std::string_view relative, std::string_view text = "") const;

private:
    std::filesystem::path path_;
};

/// Makes a folder the current directory while it lives.
class CurrentDirectoryScope {
public:
    explicit CurrentDirectoryScope(const std::filesystem::path& folder);
    ~CurrentDirectoryScope();
    CurrentDirectoryScope(const CurrentDirectoryScope&) = delete;
    CurrentDirectoryScope& operator=(const CurrentDirectoryScope&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace kv::fake
