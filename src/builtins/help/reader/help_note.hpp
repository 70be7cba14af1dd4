#pragma once
// What a clerk is told when a help page cannot be shown.

#include <cstdint>
#include <string>
#include <string_view>

#include "builtins/help/reader/help_file.hpp"

namespace kv {

/// One line naming the file (as the suite names it) and the page; empty for Ok.
std::string helpNote(HelpStatus status, std::string_view fileName, std::string_view page,
                     std::uint64_t size = 0);

}  // namespace kv
