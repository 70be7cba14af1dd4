// On POSIX the terminal's state comes back through curses (the dialog's and
// the COBOL run-time's screens hand the terminal back in normal mode).

#include "host/system/console_modes.hpp"

namespace kv {

LaunchConsoleModes::LaunchConsoleModes() = default;
LaunchConsoleModes::~LaunchConsoleModes() = default;

}  // namespace kv
