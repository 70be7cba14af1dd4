#include "host/system/file_name_case.hpp"

// What the systems share; upperFileName itself is in posix/ and windows/.

namespace kv {

bool equalFileNames(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    return upperFileName(a) == upperFileName(b);
}

}  // namespace kv
