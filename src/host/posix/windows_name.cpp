#include "host/posix/windows_name.hpp"

#include <algorithm>

namespace kv {

bool isWindowsName(std::string_view name) {
    const bool badCharacter = std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 ||
               std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
    });
    return !badCharacter && name.find_first_not_of('.') != std::string_view::npos;
}

}  // namespace kv
