#include "host/posix/windows_name.hpp"

#include <algorithm>
#include <array>

namespace kv {

namespace {

/// The bytes a Windows name may not hold, as a table: every entry of a
/// folder being listed passes through this.
constexpr std::array<bool, 256> kForbidden = [] {
    std::array<bool, 256> forbidden{};
    for (int c = 0; c < 0x20; ++c) forbidden[c] = true;
    for (const unsigned char c : std::string_view("<>:\"/\\|?*")) forbidden[c] = true;
    return forbidden;
}();

}  // namespace

bool isWindowsName(std::string_view name) {
    const bool badCharacter = std::any_of(name.begin(), name.end(),
                                          [](char c) { return kForbidden[static_cast<unsigned char>(c)]; });
    return !badCharacter && name.find_first_not_of('.') != std::string_view::npos;
}

}  // namespace kv
