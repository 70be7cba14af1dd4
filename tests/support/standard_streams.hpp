#pragma once
// Standard input and output put elsewhere for the length of a call, so that
// a test can see what the process finds there: the null device (no terminal),
// or a terminal of the test's own (a pseudo-terminal on POSIX systems;
// Windows has none that a test can open).

#include <functional>
#include <optional>

namespace kv::support {

/// fn's result, run with standard input and output on the null device.
unsigned onTheNullDevice(const std::function<unsigned()>& fn);

/// fn's result, run with standard input and output on a terminal of the
/// test's own; nothing where a test cannot open one (Windows).
std::optional<unsigned> onATerminal(const std::function<unsigned()>& fn);

}  // namespace kv::support
