#pragma once
// Directories on Windows: the system's own search (FindFirstFile), its own
// wildcards and attributes, and CreateDirectory. Paths go through the drive
// and UNC mapping, which names the system's own drives unless KV_DRIVES or
// KV_UNC_ROOT say otherwise (tests use them).

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.hpp"
#include "host/path_mapper.hpp"

namespace kv {

class WindowsFiles : public Files {
public:
    explicit WindowsFiles(const PathMapper& paths) : paths_(paths) {}

    std::optional<std::string> currentDirectory() override;
    /// The whole search is read at the start; "." and ".." come as the system gives them.
    std::uint8_t startSearch(std::string_view pattern) override;
    SearchAnswer continueSearch() override;
    /// CreateDirectory's own error numbers (host/directory_request.hpp).
    std::uint16_t makeDirectory(std::string_view path) override;

private:
    const PathMapper& paths_;
    std::vector<SearchAnswer> found_;
    std::size_t next_ = 0;
    bool active_ = false;
};

}  // namespace kv
