#include "host/system/terminal_probe.hpp"

#include <cstdlib>

// What the terminal probe reads the same on every system; the rest is in
// posix/terminal_probe.cpp and windows/terminal_probe.cpp.

namespace kv {

bool coloursRefused() {
    const char* noColour = std::getenv("NO_COLOR");
    return noColour != nullptr && *noColour != '\0';
}

}  // namespace kv
