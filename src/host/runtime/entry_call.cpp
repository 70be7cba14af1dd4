#include "host/runtime/entry_call.hpp"

#include <array>
#include <utility>

namespace kv {

namespace {

template <std::size_t>
using BlockPointer = void*;

/// Calls through the prototype with as many pointer parameters as there are
/// blocks, the way a COBOL run-time calls an entry by name.
template <std::size_t... I>
int callWithBlocks(void* address, [[maybe_unused]] BlockList blocks, std::index_sequence<I...>) {
    using Entry = int (*)(BlockPointer<I>...);
    return reinterpret_cast<Entry>(address)(blocks[I]...);
}

using Caller = int (*)(void*, BlockList);

template <std::size_t... N>
constexpr std::array<Caller, sizeof...(N)> makeCallers(std::index_sequence<N...>) {
    return {[](void* address, BlockList blocks) {
        return callWithBlocks(address, blocks, std::make_index_sequence<N>{});
    }...};
}

constexpr auto kCallers = makeCallers(std::make_index_sequence<kMaxEntryBlocks + 1>{});

}  // namespace

int callEntry(void* address, BlockList blocks) { return kCallers.at(blocks.size())(address, blocks); }

}  // namespace kv
