#include "support/small_disk.hpp"

namespace kv::support {

// Windows mounts no disk for a test: the tests that need one skip.
SmallDisk::SmallDisk(const std::filesystem::path& folder, std::size_t) : folder_(folder) {}

SmallDisk::~SmallDisk() = default;

void SmallDisk::fill() const {}

}  // namespace kv::support
