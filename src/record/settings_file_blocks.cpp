#include "record/settings_file_blocks.hpp"

#include <cstring>

namespace kv {

void SettingsRequestBlock::clear() {
    key.blank();
    count.zero();
    for (SettingsEntry& entry : entries) {
        entry.name.blank();
        entry.number.zero();
        entry.groups.blank();
    }
}

std::string_view SettingsRequestBlock::value() const {
    return rawView(*this).substr(kValueOffset, kValueWidth);
}

void SettingsRequestBlock::setValue(std::string_view text) {
    char* field = reinterpret_cast<char*>(this) + kValueOffset;
    const std::size_t n = text.size() < kValueWidth ? text.size() : kValueWidth;
    std::memcpy(field, text.data(), n);
    std::memset(field + n, ' ', kValueWidth - n);
}

}  // namespace kv
