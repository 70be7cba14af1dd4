#pragma once
// Text building: pieces are appended from a field's first position and each
// piece is cut at the end of the field, between two characters.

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
    /// No room once a piece was cut, even where a cut character leaves bytes over.
    std::size_t room() const { return cut_ ? 0 : width_ - used_; }
    bool full() const { return room() == 0; }

private:
    char* field_;
    std::size_t width_;
    std::size_t used_ = 0;
    bool cut_ = false;
};

}  // namespace kv
