/*
 * Only the text after the last slash or backslash is compared, so a path ending in one gives
 * false.
 */
#include "host/help_viewer.hpp"

#include "host/paths/ascii_case.hpp"

namespace kv {

bool namesHelpViewer(std::string_view program) {
    const std::size_t separator = program.find_last_of("\\/");
    const std::string_view name =
        separator == std::string_view::npos ? program : program.substr(separator + 1);
    return equalIgnoringCase(name, "hh.exe") || equalIgnoringCase(name, "hh");
}

}  // namespace kv
