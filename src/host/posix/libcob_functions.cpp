/*
 * Collects the run-time's entry points by name into one table of function pointers. A name that is
 * not found leaves a null pointer, so a table should be tested with complete() before use.
 */
#include "host/posix/libcob_functions.hpp"

#include <dlfcn.h>

namespace kv {

namespace {

// The pointer type is deduced from the member passed in, so each lookup is cast to that member's
// own signature.
template <typename Function>
void find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
}

}  // namespace

LibcobFunctions LibcobFunctions::from(void* handle) {
    LibcobFunctions f;
    find(handle, "cob_init", f.init);
    find(handle, "cob_resolve", f.resolve);
    find(handle, "cob_resolve_cobol", f.resolveCobol);
    find(handle, "cob_call_field", f.callField);
    find(handle, "cob_cancel", f.cancel);
    find(handle, "cob_set_cancel", f.setCancel);
    find(handle, "cob_stop_run", f.stopRun);
    find(handle, "cob_runtime_error", f.runtimeError);
    find(handle, "cob_get_global_ptr", f.globalPointer);
    find(handle, "cob_reg_sighnd", f.registerSignalHandler);
    find(handle, "endwin", f.endScreen);
    find(handle, "isendwin", f.screenEnded);
    find(handle, "clear", f.clearScreen);
    return f;
}

// Signal registration and the three screen functions are not required here; a caller must test
// those for null itself.
bool LibcobFunctions::complete() const {
    return init && resolve && resolveCobol && callField && cancel && setCancel && stopRun && runtimeError &&
           globalPointer;
}

const LibcobFunctions& nextLibcob() {
    // RTLD_NEXT searches the objects loaded after the one holding this code, so same-named
    // functions defined here are passed over. The lookup runs once, at the first call.
    static const LibcobFunctions next = LibcobFunctions::from(RTLD_NEXT);
    return next;
}

}  // namespace kv
