#pragma once
// What the terminal of this process can do, on POSIX.

#include "modules/environment_check.hpp"

namespace kv {

/// Standard input and output checked with isatty; colours from the terminfo
/// entry of TERM ("colors" of at least 8) unless NO_COLOR is set.
TerminalFacts probeTerminal();

}  // namespace kv
