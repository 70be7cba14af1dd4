#pragma once
// The help viewer's command line as the suite writes it (hh.exe and its
// argument), read the same on every system; which program stands in for it
// is the system's (system/help_viewer_program.hpp).

#include <string>
#include <string_view>

#include "host/paths/path_mapper.hpp"

namespace kv {

/// True when a command line's program is hh.exe (or hh), in any letter case
/// and in any folder.
bool namesHelpViewer(std::string_view program);

/// One argument of hh.exe for the viewer: a Windows path ("D:/APPS/PAY/kvalhp.chm",
/// slashes or backslashes, or a UNC path), up to its first "::", becomes its
/// host path through the drive mapping (on Windows the system's own drive
/// letter, or KV_DRIVES's), written with forward slashes as DSONLINE writes
/// it ("D:/APPS/PAY/kvalhp.chm", "//SERVER/SHARE/kvalhp.chm"), and the rest
/// ("::/html/start.htm") is kept after it. Any other argument, or a path that
/// maps nowhere, is kept as it is.
std::string helpArgumentForHost(std::string_view argument, const PathMapper& paths);

}  // namespace kv
