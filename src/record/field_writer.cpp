#include "record/field_writer.hpp"

namespace kv {

std::string_view upToBlank(std::string_view text) { return text.substr(0, text.find(' ')); }

std::string_view upToDoubleBlank(std::string_view text) { return text.substr(0, text.find("  ")); }

FieldWriter& FieldWriter::append(std::string_view piece) {
    // Cut between two characters: a field never ends in half of one.
    const std::size_t n = wholeCharactersWithin(piece, room()).size();
    std::memcpy(field_ + used_, piece.data(), n);
    used_ += n;
    // What follows a cut piece would stand where the rest of it belongs.
    if (n < piece.size()) cut_ = true;
    return *this;
}

}  // namespace kv
