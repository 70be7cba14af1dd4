#pragma once
// KV_TRACE: the run-time's lines appended to a file, so that a support person
// can see why a program was not found.

#include <filesystem>

#include "host/runtime/program_runtime.hpp"

namespace kv {

/// A sink that appends each line to the file; a file that cannot be written
/// loses the line and nothing else.
ProgramRuntime::TraceSink traceToFile(std::filesystem::path file);

}  // namespace kv
