/*
 * Cuts text at blanks and copies pieces into a fixed-width field, never past its end.
 */
#include "record/field_writer.hpp"

namespace kv {

std::string_view upToBlank(std::string_view text) {
    // Without a blank, find gives npos and substr returns the whole text.
    return text.substr(0, text.find(' '));
}

std::string_view upToDoubleBlank(std::string_view text) {
    return text.substr(0, text.find("  "));
}

FieldWriter& FieldWriter::append(std::string_view piece) {
    const std::size_t n = piece.size() < room() ? piece.size() : room();
    std::memcpy(field_ + used_, piece.data(), n);
    used_ += n;
    return *this;
}

}  // namespace kv
