/*
 * Stamps a folder through utimensat, with the nanoseconds split into whole seconds and a
 * remainder.
 */
#include "support/folder_time.hpp"

#include <fcntl.h>
#include <sys/stat.h>

namespace kv::support {

bool setFolderModified(const std::filesystem::path& folder, std::int64_t nanoseconds) {
    const timespec when{static_cast<time_t>(nanoseconds / 1'000'000'000),
                        static_cast<long>(nanoseconds % 1'000'000'000)};
    // The first entry is the access time, so that changes along with the modification time.
    const timespec times[2] = {when, when};
    return ::utimensat(AT_FDCWD, folder.c_str(), times, 0) == 0;
}

}  // namespace kv::support
