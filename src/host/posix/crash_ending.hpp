#pragma once
// The crash ending of POSIX systems (system/crash_ending.hpp), for the
// definitions of this folder.

#include "host/system/crash_ending.hpp"

namespace kv {

/// The crash ending itself, for a fault signal that a run-time caught first.
[[noreturn]] void endCrashed(int signal);

}  // namespace kv
