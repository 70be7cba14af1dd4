#include "host/system/file_name_case.hpp"

#include <windows.h>

namespace kv {

std::string upperFileName(std::string_view name) {
    // The ANSI code page's letters, as the system upper-cases the names its
    // ANSI file functions take; in place, so the length stays.
    std::string upper(name);
    if (!upper.empty()) ::CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
    return upper;
}

}  // namespace kv
