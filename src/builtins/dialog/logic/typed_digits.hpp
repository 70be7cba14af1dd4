#pragma once
// A digit field as the clerk typed it, stored in the data block.

#include <cstdint>
#include <string>
#include <string_view>

#include "record/field.hpp"

namespace kv::dialog {

/// The digits of `typed`, right-aligned with leading zeros; anything else
/// typed is skipped.
template <std::size_t N>
void storeTypedDigits(Digits<N>& field, std::string_view typed) {
    static_assert(N <= 18, "the number must fit");
    std::uint64_t number = 0;
    for (const char c : typed)
        if (c >= '0' && c <= '9') number = number * 10 + static_cast<std::uint64_t>(c - '0');
    field.setValue(number);
}

/// The same digits as the field would hold them ("701" is "0701").
template <std::size_t N>
std::string alignedDigits(std::string_view typed) {
    Digits<N> field;
    storeTypedDigits(field, typed);
    return std::string(field.view());
}

}  // namespace kv::dialog
