/*
 * Cuts a string at each separator into views of the caller's text, which must outlive the returned
 * items.
 */
#include "host/variables/list_items.hpp"

namespace kv {

std::vector<std::string_view> listItems(std::string_view list, char separator) {
    std::vector<std::string_view> items;
    for (;;) {
        const std::size_t end = list.find(separator);
        items.push_back(list.substr(0, end));
        // After a trailing separator the rest is empty and still counts as an item.
        if (end == std::string_view::npos) return items;
        list.remove_prefix(end + 1);
    }
}

}  // namespace kv
