#pragma once
// The end of the check's line on the terminal dialog: what the description
// of TERM gives and whether this run has a terminal.

#include <string>

#include "host/system/terminal_probe.hpp"

namespace kv::dialog {

/// ", 256 colours" (the count that the description of TERM gives, or "no
/// colours" below 8, or "no colours (NO_COLOR is set)"), then ", no
/// terminal" where this run has none.
std::string terminalTraits(const TerminalFacts& facts, bool noTerminalHere);

}  // namespace kv::dialog
