#pragma once
// Real help files for tests of the help reader: pages compiled with chmcmd
// (Debian fp-utils), as a site compiles its help.

#include <filesystem>
#include <map>
#include <string>

namespace kv::support {

/// Writes the pages (path inside the file, "html/a.htm", to content) and a
/// project into `folder`, compiles them, and returns the help file
/// `folder`/kvalhp.chm; an empty path when chmcmd failed.
std::filesystem::path compileHelpFile(const std::filesystem::path& folder,
                                      const std::map<std::string, std::string>& pages);

}  // namespace kv::support
