#pragma once
// The guard every built-in runs first: a caller that passes too few blocks gets
// a non-zero return value and no byte of its memory touched.

#include <algorithm>
#include <cstddef>

#include "host/host.hpp"

namespace kv {

/// True when the call brought at least `count` blocks and none of them is null.
inline bool hasBlocks(BlockList blocks, std::size_t count) {
    return blocks.size() >= count &&
           std::none_of(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(count),
                        [](void* block) { return block == nullptr; });
}

/// The code a built-in returns when its blocks are missing.
inline constexpr int kMissingBlocks = 1;

}  // namespace kv
