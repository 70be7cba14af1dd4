#pragma once
// The bytes of the fixed-layout blocks, for tests that hold them against
// their published offsets.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "host/host.hpp"

namespace kv::support {

/// Raw bytes of a block, for whole-image comparisons.
template <typename Block>
std::string image(const Block& block) {
    return std::string(reinterpret_cast<const char*>(&block), sizeof(Block));
}

/// A text blank-padded to a field's width, as the record's fields hold it.
inline std::string padded(std::string_view text, std::size_t width) {
    std::string field(text);
    if (field.size() < width) field.append(width - field.size(), ' ');
    return field;
}

/// The block at position i of a call, as type Block.
template <typename Block>
Block& blockAt(BlockList blocks, std::size_t i) {
    return *static_cast<Block*>(blocks[i]);
}

/// Bytes put into a block at an offset of its published layout.
inline void writeAt(void* block, std::size_t offset, std::string_view text) {
    text.copy(static_cast<char*>(block) + offset, text.size());
}

/// The bytes of a block from an offset of its published layout.
inline std::string readAt(const void* block, std::size_t offset, std::size_t width) {
    return std::string(static_cast<const char*>(block) + offset, width);
}

/// Puts raw characters into a field (of any encoding): the dialog and the
/// programs may leave anything there.
template <typename Field>
void setBytes(Field& field, std::string_view text) {
    ASSERT_EQ(text.size(), sizeof(field.bytes));
    text.copy(field.bytes, text.size());
}

}  // namespace kv::support
