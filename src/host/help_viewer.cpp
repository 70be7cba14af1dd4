#include "host/help_viewer.hpp"

#include <algorithm>

#include "host/paths/ascii_case.hpp"
#include "host/paths/windows_path.hpp"
#include "host/system/system_text.hpp"

namespace kv {

bool namesHelpViewer(std::string_view program) {
    const std::size_t separator = program.find_last_of("\\/");
    const std::string_view name =
        separator == std::string_view::npos ? program : program.substr(separator + 1);
    return equalIgnoringCase(name, "hh.exe") || equalIgnoringCase(name, "hh");
}

std::string helpArgumentForHost(std::string_view argument, const PathMapper& paths) {
    if (!isRootedWindowsPath(argument)) return std::string(argument);
    const std::size_t page = std::min(argument.find("::", 2), argument.size());
    const std::optional<std::filesystem::path> file = paths.toHost(argument.substr(0, page));
    if (!file) return std::string(argument);
    // The published form, on every system: forward slashes, as DSONLINE
    // wrote them ("D:/APPS/PAY/kvalhp.chm"); a site's own viewer may rely on
    // it. In the system's text, which the command line is in (not the C++
    // library's UTF-8 on Windows).
    return shownGenericPathText(*file) + std::string(argument.substr(page));
}

}  // namespace kv
