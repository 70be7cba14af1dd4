#pragma once
// The stand-in for the Windows help viewer hh.exe on POSIX (host/help_viewer.hpp).

#include <optional>
#include <string>
#include <string_view>

#include "host/help_viewer.hpp"

namespace kv {

}  // namespace kv
