#pragma once
// Texts of the data block as the main dialog shows them.

#include <string>
#include <string_view>

#include "record/field.hpp"

namespace kv::dialog {

/// Field bytes as screen characters: undecodable and control characters
/// become '?', cut to `width` columns with a '>' at the end when cut.
std::wstring screenText(std::string_view bytes, std::size_t width);
std::wstring screenText(std::u32string_view chars, std::size_t width);

}  // namespace kv::dialog
