/*
 * Mounts a tmpfs of limited size over a folder and detaches it on destruction, provided that the
 * mount succeeded.
 */
#include "support/small_disk.hpp"

#include <sys/mount.h>

#include <fstream>
#include <string>

namespace kv::support {

SmallDisk::SmallDisk(const std::filesystem::path& folder, std::size_t bytes) : folder_(folder) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH unhooks the disk even while files on it are open, where a plain unmount fails as
    // busy.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill() const {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing each block makes a full disk show here at once.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
    // The last bytes of a block the stream could not take.
    filler.clear();
    while (filler.put('x') && filler.flush()) {
    }
}

}  // namespace kv::support
