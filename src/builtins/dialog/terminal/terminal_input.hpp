#pragma once
// Reads one input from the terminal (curses).

#include "builtins/dialog/terminal/input.hpp"
#include "builtins/dialog/terminal/key_map.hpp"

namespace kv::dialog {

/// Blocks for the next key, click or resize of the current screen.
Input readInput(const ExtendedKeys& extended = {});

}  // namespace kv::dialog
