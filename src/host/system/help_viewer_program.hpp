#pragma once
// Which program shows the suite's help pages on this system, and whether it
// can be started; defined in posix/help_viewer_program.cpp and
// windows/help_viewer_program.cpp.

#include <optional>
#include <string>

namespace kv {

/// The program that shows the help: the configured one (KV_HELP_VIEWER) as
/// given; else on Windows hh.exe itself, elsewhere xdg-open when PATH holds
/// it; else nothing.
std::optional<std::string> helpViewerProgram(const std::optional<std::string>& configured);

/// Why that program cannot be started ("/opt/view is a folder", "view is not
/// in PATH"), or nothing when it can (as far as can be told before trying).
std::optional<std::string> helpViewerProblem(const std::string& program);

}  // namespace kv
