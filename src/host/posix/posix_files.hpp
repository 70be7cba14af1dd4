#pragma once
// Directories on a POSIX host, seen through the drive and UNC mapping.

#include "host/host.hpp"
#include "host/path_mapper.hpp"
#include "host/posix/directory_search.hpp"

namespace kv {

class PosixFiles : public Files {
public:
    explicit PosixFiles(const PathMapper& paths);
    ~PosixFiles() override;

    /// Through the drive whose folder is the longest prefix of it.
    std::optional<std::string> currentDirectory() override;
    std::uint8_t startSearch(std::string_view pattern) override;
    SearchAnswer continueSearch() override;
    /// Statuses in host/posix/directory_creation.hpp.
    std::uint16_t makeDirectory(std::string_view path) override;

private:
    const PathMapper& paths_;
    DirectorySearch search_;
};

}  // namespace kv
