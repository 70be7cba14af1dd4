#pragma once
// Directories of the system, seen through the drive and UNC mapping (which,
// on Windows, names the system's own drives unless KV_DRIVES or KV_UNC_ROOT
// say otherwise); defined in posix/files.cpp and windows/files.cpp.

#include <memory>

#include "host/host.hpp"
#include "host/paths/path_mapper.hpp"

namespace kv {

class SystemFiles : public Files {
public:
    explicit SystemFiles(const PathMapper& paths);
    ~SystemFiles() override;
    SystemFiles(const SystemFiles&) = delete;
    SystemFiles& operator=(const SystemFiles&) = delete;
    /// Through the drive whose folder is the longest prefix of it.
    std::optional<std::string> currentDirectory() override;
    /// Both read the whole search at the start: POSIX sorts it as a Windows
    /// search answers (posix/directory_search.hpp), Windows keeps
    /// FindFirstFile's order and its "." and "..".
    std::uint8_t startSearch(std::string_view pattern) override;
    SearchAnswer continueSearch() override;
    /// Statuses as CreateDirectory's error numbers (host/paths/directory_request.hpp).
    std::uint16_t makeDirectory(std::string_view path) override;
    /// As file_name_case.hpp: the ANSI code page on Windows, UTF-8 elsewhere.
    std::string upperCaseName(std::string_view name) override;

private:
    /// The search under way, as the system keeps it.
    struct Search;
    const PathMapper& paths_;
    std::unique_ptr<Search> search_;
};

}  // namespace kv
