#pragma once
// A folder opened for reading its entries, closed when the handle goes.

#include <dirent.h>

#include <filesystem>
#include <memory>

namespace kv {

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};
using Directory = std::unique_ptr<DIR, DirectoryCloser>;

/// The folder opened for readdir (its descriptor closed on exec); empty when
/// it is no folder or cannot be read.
Directory openDirectory(const std::filesystem::path& folder);

}  // namespace kv
