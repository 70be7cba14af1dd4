#pragma once
// Reads one input from the terminal (curses).

#include "dialog/tui/input.hpp"

namespace kv::tui {

/// Blocks for the next key, click or resize of the current screen.
Input readInput();

}  // namespace kv::tui
