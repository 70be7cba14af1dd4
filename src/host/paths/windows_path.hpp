#pragma once
// How a Windows path reads, for every place that takes one apart: its
// separators, a drive, a network path, a search pattern's last component.

#include <string_view>

#include "host/paths/ascii_case.hpp"

namespace kv {

/// Windows takes a slash for a backslash.
constexpr bool isPathSeparator(char c) { return c == '\\' || c == '/'; }

constexpr bool isDriveLetter(char c) { return upperAscii(c) >= 'A' && upperAscii(c) <= 'Z'; }

/// "D:", "D:\DATA", "d:rest": a drive letter and a colon.
constexpr bool startsWithDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && isDriveLetter(path[0]);
}

/// "\\SERVER\SHARE\...", either separator.
constexpr bool isNetworkPath(std::string_view path) {
    return path.size() >= 2 && isPathSeparator(path[0]) && isPathSeparator(path[1]);
}

/// From a root: "D:\..." or a network path.
constexpr bool isRootedWindowsPath(std::string_view path) {
    return (startsWithDrive(path) && path.size() >= 3 && isPathSeparator(path[2])) || isNetworkPath(path);
}

/// Where a search pattern's last component starts: after the last separator,
/// or after the drive of "D:*.".
constexpr std::size_t lastComponentStart(std::string_view pattern) {
    const std::size_t separator = pattern.find_last_of("\\/");
    if (separator != std::string_view::npos) return separator + 1;
    return startsWithDrive(pattern) ? 2 : 0;
}

}  // namespace kv
