#include "record/settings_file_blocks.hpp"

#include "record/utf8_characters.hpp"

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
    const std::string_view kept = wholeCharactersWithin(text, kValueWidth);  // never half a character
    std::memcpy(field, kept.data(), kept.size());
    std::memset(field + kept.size(), ' ', kValueWidth - kept.size());
}

}  // namespace kv
