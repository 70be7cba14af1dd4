#pragma once
// Calling a shared object's entry with one pointer per block.

#include <cstddef>

#include "host/host.hpp"

namespace kv {

/// The most blocks one call can pass to an entry.
inline constexpr std::size_t kMaxEntryBlocks = 16;

/// Calls the entry at `address` as `int ENTRY(void*, ...)` with exactly the
/// given blocks (none: as `int ENTRY(void)`). At most kMaxEntryBlocks blocks.
int callEntry(void* address, BlockList blocks);

}  // namespace kv
