#pragma once
// Which program shows the suite's help pages on this host.

#include <optional>
#include <string>
#include <string_view>

#include "host/paths/path_mapper.hpp"

namespace kv {

/// True when a command line's program is hh.exe (or hh), in any letter case
/// and in any folder.
bool namesHelpViewer(std::string_view program);

/// The program that shows the help: the configured one (KV_HELP_VIEWER) as
/// given; else on Windows hh.exe itself, elsewhere xdg-open when PATH holds
/// it; else nothing.
std::optional<std::string> helpViewerProgram(const std::optional<std::string>& configured);

/// Why that program cannot be started ("/opt/view is a folder", "view is not
/// in PATH"), or nothing when it can (as far as can be told before trying).
std::optional<std::string> helpViewerProblem(const std::string& program);

/// One argument of hh.exe for the viewer: a Windows path ("D:/APPS/PAY/kvalhp.chm",
/// slashes or backslashes, or a UNC path), up to its first "::", becomes its
/// host path through the drive mapping (on Windows the path as the system
/// writes it), and the rest ("::/html/start.htm") is kept after it. Any other
/// argument, or a path that maps nowhere, is kept as it is.
std::string helpArgumentForHost(std::string_view argument, const PathMapper& paths);

}  // namespace kv
