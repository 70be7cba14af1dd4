/*
 * Returns the configured viewer, or hh.exe when none is set.
 */
#include "host/help_viewer.hpp"

namespace kv {

std::optional<std::string> helpViewerProgram(const std::optional<std::string>& configured) {
    return configured ? *configured : std::string("hh.exe");
}

}  // namespace kv
