/*
 * Opens a folder by descriptor first, so that close-on-exec and the must-be-a-folder check apply
 * from the start.
 */
#include "host/posix/open_directory.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace kv {

Directory openDirectory(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    DIR* directory = ::fdopendir(descriptor);
    // fdopendir takes over the descriptor only on success.
    if (directory == nullptr) ::close(descriptor);
    return Directory(directory);
}

}  // namespace kv
