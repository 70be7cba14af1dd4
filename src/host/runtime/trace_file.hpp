#pragma once
// KV_TRACE: the run-time's lines appended to a file, so that a support person
// can see why a program was not found.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "host/runtime/program_runtime.hpp"

namespace kv {

/// A sink that appends each line to the file, after the time it was written
/// to the millisecond; a file that cannot be written loses the line and
/// nothing else.
ProgramRuntime::TraceSink traceToFile(std::filesystem::path file);

/// Why the trace file cannot be written ("/var/log/kv is a folder"), or
/// nothing when it can. Told once at start and by the start check, since a
/// trace that is lost line by line says nothing. A file that was not there
/// is not left behind.
std::optional<std::string> traceFileProblem(const std::filesystem::path& file);

/// The local time of a trace line: "2026-12-18 13:43:04.123".
std::string traceTime(std::chrono::system_clock::time_point when);

}  // namespace kv
