#pragma once
// The main dialog on a terminal (dialog/tui, ncursesw). The Windows build
// has none yet: there it never runs, and says so.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/program.hpp"
#include "modules/builtin_context.hpp"

namespace kv {

/// Dialog error code when the terminal cannot be opened (newterm fails).
inline constexpr int kTerminalOpenError = 2;
/// Dialog error code when the terminal gives no more input (closed, hung up).
inline constexpr int kTerminalLostError = 3;

/// The terminal dialog, or nothing when standard input and output are not a
/// usable terminal.
std::unique_ptr<Program> makeTerminalDialog(BuiltinContext& context);

/// Why no terminal dialog can run, for the line on standard error when
/// there is no script either.
std::string noTerminalDialogReason();

/// What kvshell --check says of the terminal dialog.
struct TerminalDialogState {
    bool usable = false;     ///< it would run here
    bool bigEnough = true;   ///< the terminal has at least the 80x24 it needs
    /// Standard input or output is no terminal (a script, a pipe): the check
    /// runs where no clerk's dialog does, so it can only say what one needs.
    bool noTerminalHere = false;
    bool terminalKnown = false;  ///< terminfo knows the terminal TERM names
    std::string terminal;    ///< the terminal: "TERM=xterm, 120x40, colours"
};
TerminalDialogState terminalDialogState();

/// The name of the terminal dialog's own help view for KV_HELP_VIEWER.
inline constexpr std::string_view kBuiltinHelpViewName = "builtin";

/// Whether F1 in the terminal dialog shows the page in its own help view
/// (KV_HELP_VIEWER unset or naming it) rather than through DSONLINE's viewer.
/// Never in the Windows build, where hh.exe shows the help.
bool terminalDialogShowsHelp(const std::optional<std::string>& configuredViewer);

}  // namespace kv
