#pragma once
// Every name the shell loads or calls, in the order a clerk's day meets
// them, with what it is for and when the shell needs it: the list that
// kvshell --check looks up.

#include <span>
#include <string_view>

namespace kv {

struct SuiteName {
    enum class Need {
        AtStart,    ///< loaded or called while the shell starts: missing, the start is not clean
        OnRequest,  ///< called for a request of the dialog: missing, that request fails
        Optional,   ///< called only if present (spare libraries, the PDF tool check)
    };
    std::string_view name;
    std::string_view role;
    Need need;
};

std::span<const SuiteName> suiteNames();

}  // namespace kv
