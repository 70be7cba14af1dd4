#pragma once
// A temporary folder on the real host for tests of the POSIX services,
// removed with everything in it (read-only folders included) at the end.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kv::support {

class TemporaryFolder {
public:
    TemporaryFolder();
    /// In another base folder, e.g. one in memory for a test of many entries.
    explicit TemporaryFolder(const std::filesystem::path& base);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }
    /// Creates a folder (and the folders above it) below this one.
    std::filesystem::path folder(std::string_view relative) const;
    /// Creates a file holding text below this one; its folder must exist.
    std::filesystem::path file(std::string_view relative, std::string_view text = "") const;
    /// The whole content of a file below this one, empty when it cannot be read.
    std::string read(std::string_view relative) const;
    /// The names in the folder, or in a folder below it, sorted; none when
    /// that is no readable folder.
    std::vector<std::string> names(std::string_view relative = "") const;

private:
    std::filesystem::path path_;
};

/// The whole content of a file, empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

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

}  // namespace kv::support
