#pragma once
// The stand-in for the Windows help viewer hh.exe: which program it is, and
// what becomes of its arguments on this host.

#include <optional>
#include <string>
#include <string_view>

#include "host/help_viewer.hpp"
#include "host/paths/path_mapper.hpp"

namespace kv {

/// One argument of hh.exe for the viewer: a Windows path ("D:/APPS/PAY/kvalhp.chm",
/// slashes or backslashes, or a UNC path), up to its first "::", becomes its
/// host path through the drive mapping, and the rest ("::/html/start.htm") is
/// kept after it. Any other argument, or a path that maps nowhere, is kept as it is.
std::string helpArgumentForHost(std::string_view argument, const PathMapper& paths);

}  // namespace kv
