/*
 * Looks the functions up once, on first use, past this object's own definitions.
 */
#include "host/runtime/cobol/posix/libcob_next.hpp"

#include <dlfcn.h>

namespace kv {

const LibcobFunctions& nextLibcob() {
    static const LibcobFunctions next =
        LibcobFunctions::from([](const char* name) { return dlsym(RTLD_NEXT, name); });
    return next;
}

}  // namespace kv
