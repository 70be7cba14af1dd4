/*
 * Loads chmlib at run time and looks up its four functions by name, giving either the complete set
 * or nothing. The shared accessor does this at its first call and hands out the same result
 * afterwards.
 */
#include "builtins/help/reader/chm_functions.hpp"

#include <dlfcn.h>

namespace kv {

namespace {

template <typename Function>
bool find(void* library, const char* name, Function& function) {
    // The field passed in sets the type of the cast, so the name and the field must belong
    // together.
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

}  // namespace

std::optional<ChmFunctions> chmFunctionsFrom(const char* name) {
    // Kept open for the run: the help view may open help files until the end.
    void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    ChmFunctions functions;
    if (find(library, "chm_open", functions.open) && find(library, "chm_close", functions.close) &&
        find(library, "chm_resolve_object", functions.resolveObject) &&
        find(library, "chm_retrieve_object", functions.retrieveObject))
        return functions;
    ::dlclose(library);
    return std::nullopt;
}

const ChmFunctions* chmFunctions() {
    // A failed load is remembered as well: later calls return null without trying again.
    static const std::optional<ChmFunctions> functions = chmFunctionsFrom(KV_CHM_LIBRARY);
    return functions ? &*functions : nullptr;
}

}  // namespace kv
