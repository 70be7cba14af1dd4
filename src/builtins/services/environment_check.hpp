#pragma once
// envcheck: a 16-bit value that tells the dialog about its terminal.
//   bit 0 (1): standard input and standard output are both terminals
//   bit 1 (2): that terminal shows at least 8 colours (on POSIX terminfo's
//              entry of TERM says so; every Windows console does), and
//              NO_COLOR is not set
// All other bits are 0. The value is written little-endian into the 2-byte block.

#include <cstdint>
#include <memory>

#include "host/runtime/program.hpp"
#include "host/system/terminal_probe.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

inline constexpr std::uint16_t kTerminalBit = 1u << 0;
inline constexpr std::uint16_t kColourBit = 1u << 1;

std::uint16_t environmentValue(const TerminalFacts& facts);

std::unique_ptr<Program> makeEnvironmentCheck(BuiltinContext& context);

}  // namespace kv
