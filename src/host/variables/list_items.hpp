#pragma once
// A list of items in one string, as environment variables hold them
// ("a:b:c" for folders, "D=/x;E=/y" for drives): split once, here.

#include <string_view>
#include <vector>

namespace kv {

/// Every item between separators, empty ones included (what an empty item
/// means is the caller's: PATH takes it for the current folder).
std::vector<std::string_view> listItems(std::string_view list, char separator);

}  // namespace kv
