#pragma once
// The characters of a help page: its bytes in the code page it declares,
// or UTF-8, or Windows-1252 (what most help pages were written in), as UTF-8.

#include <string>
#include <string_view>

namespace kv {

/// The charset a page names in its first kilobytes (a byte order mark, or
/// charset= in a meta element or an XML declaration); empty when none.
std::string declaredCharset(std::string_view page);

/// The page as UTF-8: from its declared charset; without one, as it is when
/// it is valid UTF-8, else from Windows-1252. A byte that the charset does
/// not define becomes U+FFFD, so the result is always valid UTF-8.
std::string pageAsUtf8(std::string_view page);

/// True when every byte sequence is well-formed UTF-8.
bool validUtf8(std::string_view text);

}  // namespace kv
