#pragma once
// Which host names a Windows folder could hold: the POSIX services answer as
// Windows does, so they neither create nor list any other.

#include <string_view>

namespace kv {

/// No control character, none of <>:"/\|?*, and not made of dots only.
bool isWindowsName(std::string_view name);

}  // namespace kv
