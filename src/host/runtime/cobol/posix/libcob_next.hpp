#pragma once
// The COBOL run-time's own functions as found after kvshell's definitions of
// some of them (cobol_bridge.cpp): for a process that linked the run-time
// itself and started it on its own.

#include "host/runtime/cobol/libcob_functions.hpp"

namespace kv {

/// The originals (RTLD_NEXT).
const LibcobFunctions& nextLibcob();

}  // namespace kv
