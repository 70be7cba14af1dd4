#pragma once
// Reads one input from the terminal (curses).

#include "builtins/dialog/tui/input.hpp"
#include "builtins/dialog/tui/key_map.hpp"

namespace kv::tui {

/// Blocks for the next key, click or resize of the current screen.
Input readInput(const ExtendedKeys& extended = {});

}  // namespace kv::tui
