#pragma once
// Directories on a POSIX host, seen through the drive and UNC mapping.

#include <filesystem>
#include <memory>

#include "host/host.hpp"
#include "host/path_mapper.hpp"

namespace kv {

class PosixFiles : public Files {
public:
    explicit PosixFiles(const PathMapper& paths);
    ~PosixFiles() override;

    std::optional<std::string> currentDirectory() override;
    std::uint8_t startSearch(std::string_view pattern) override;
    SearchAnswer continueSearch() override;
    std::uint16_t makeDirectory(std::string_view path) override;

private:
    const PathMapper& paths_;
};

}  // namespace kv
