#include "host/runtime/cobol/system/cobol_runtime_library.hpp"

#include <dlfcn.h>

#include <cstdlib>

namespace kv {

// dlsym searches the library's dependencies too.
void* linkedRuntimeEntry(const LoadedLibrary& library, const char* entryName) {
    return library.symbol(entryName);
}

RuntimeLibrary holdRuntimeLibrary(void* entry) {
    Dl_info info{};
    if (entry == nullptr || dladdr(entry, &info) == 0 || info.dli_fname == nullptr)
        return {{}, {}, "the COBOL run-time it links to cannot be located"};
    // Already mapped as the module's dependency; this reference keeps it for the whole run.
    void* handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (handle == nullptr)
        return {
            info.dli_fname, {}, std::string("the COBOL run-time ") + info.dli_fname + " cannot be opened"};
    return {info.dli_fname,
            LibcobFunctions::from([handle](const char* name) { return dlsym(handle, name); }),
            {}};
}

// The executable exports its own definitions (cobol_bridge.cpp), which the
// dynamic linker binds before the run-time's.
void routeCobolCalls(const LoadedLibrary&, const LibcobFunctions&) {}

void setRuntimeVariable(const char* name, const std::string& value, bool overwrite) {
    setenv(name, value.c_str(), overwrite ? 1 : 0);
}

// TERM names the terminal the screens draw on: the site's own.
std::string settleScreenVariables() { return {}; }

}  // namespace kv
