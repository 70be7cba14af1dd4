#pragma once
// A directory creation request as a Windows caller makes it: the path, maybe
// in double quotes, and the statuses it gets back (the Windows error numbers).

#include <cstdint>
#include <optional>
#include <string_view>

namespace kv {

/// Statuses of a directory creation (the Windows error numbers).
namespace creation_status {
inline constexpr std::uint16_t created = 0;
inline constexpr std::uint16_t pathNotFound = 3;  ///< the folder above is missing, or the path unmapped
inline constexpr std::uint16_t accessDenied = 5;
inline constexpr std::uint16_t failed = 31;
inline constexpr std::uint16_t invalidName = 123;
inline constexpr std::uint16_t alreadyExists = 183;  ///< also under another letter case
inline constexpr std::uint16_t nameTooLong = 206;
}  // namespace creation_status

/// The path of a request: trailing blanks dropped; a leading double quote and
/// the next one are delimiters (a leading quote without a closing one is
/// dropped alone), blanks before the closing quote dropped too. Nothing when
/// anything follows the closing quote.
std::optional<std::string_view> unquotedPath(std::string_view request);

}  // namespace kv
