#pragma once
// The main dialog a clerk uses: on a terminal (ncursesw) on POSIX systems, a
// window (Win32) on Windows. Each is a whole front end of the one dialog
// logic (logic/), and each defines all that is declared here in its entry
// file: terminal/interactive_dialog.cpp and window/interactive_dialog.cpp.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/runtime/program.hpp"
#include "builtins/services/builtin_context.hpp"

namespace kv {

/// The interactive dialog, or nothing when this process cannot show it
/// (standard input and output are not a usable terminal; no window station).
std::unique_ptr<Program> makeInteractiveDialog(BuiltinContext& context);

/// Where the interactive dialog can show before its first call (the window,
/// on a thread of the dialog run-time's own), it shows now, saying that the
/// shell is starting and taking no input, while the shell's thread loads
/// the start libraries and runs the start-up; the dialog's first call takes
/// it over. Nothing on a terminal, with a dialog script, or where no dialog
/// can show.
void showInteractiveDialogAhead(const KvVariables& variables);
/// A site's own dialog program was called instead of ours: what showed
/// ahead goes.
void withdrawInteractiveDialogAhead();

/// Why no interactive dialog can run and what to set, for the line on
/// standard error when there is no script either and for the check.
std::string noInteractiveDialogReason();

/// What kvshell --check says of the interactive dialog, wherever it shows
/// (a terminal, a window on a desktop).
struct InteractiveDialogState {
    std::string name;        ///< what the check's line calls it: "terminal dialog", "window dialog"
    bool usable = false;     ///< it would run here
    bool bigEnough = true;   ///< the screen has the room the dialog needs
    std::string roomNeeded;  ///< that room, as the check's line says it: "80x24", "800x600"
    /// The check runs where no clerk's dialog does (a script, a pipe: no
    /// terminal), so it can only say what a clerk's screen needs.
    bool noScreenHere = false;
    /// What the description of the screen lacks, as the check's line adds it
    /// (", not known", ", cannot place the cursor"); empty when nothing.
    std::string descriptionLacks;
    /// Where it shows: "TERM=xterm, 120x40, colours", "a window on a 1024x768 desktop".
    std::string screen;
};
InteractiveDialogState interactiveDialogState();

/// The name of the terminal dialog's own help view for KV_HELP_VIEWER.
inline constexpr std::string_view kBuiltinHelpViewName = "builtin";

/// Whether F1 in the terminal dialog shows the page in its own help view
/// (KV_HELP_VIEWER unset or naming it) rather than through DSONLINE's viewer.
/// Never in the Windows build, where hh.exe shows the help.
bool terminalDialogShowsHelp(const std::optional<std::string>& configuredViewer);

}  // namespace kv
