#pragma once
// Text building: pieces are appended from a field's first position and each
// piece is cut at the end of the field.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "record/field.hpp"

namespace kv {

/// The piece up to, not including, its first blank.
std::string_view upToBlank(std::string_view text);
/// The piece up to, not including, its first pair of adjacent blanks.
std::string_view upToDoubleBlank(std::string_view text);

class FieldWriter {
public:
    FieldWriter(char* field, std::size_t width) : field_(field), width_(width) {}
    template <std::size_t N>
    explicit FieldWriter(Text<N>& text) : FieldWriter(text.bytes, N) {}

    /// Appends what fits of the piece; returns the writer for chaining.
    FieldWriter& append(std::string_view piece);
    std::size_t written() const { return used_; }
    std::size_t room() const { return width_ - used_; }
    bool full() const { return used_ == width_; }

private:
    char* field_;
    std::size_t width_;
    std::size_t used_ = 0;
};

}  // namespace kv
