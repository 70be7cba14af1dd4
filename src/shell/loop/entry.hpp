#pragma once
// The shell's process entry: preload the suite's modules, start up, run the
// main dialog loop, shut down. Returns the process exit code.

#include "host/host.hpp"
#include "record/working_record.hpp"

namespace kv {

/// Runs the whole shell on the given host with the given record.
int runShell(Host& host, WorkingRecord& record);

/// Loads the eight libraries and calls the twelve library names, in order.
struct Shell;
void preloadModules(Shell& shell);

}  // namespace kv
