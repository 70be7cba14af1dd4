/*
 * Fills a table of function pointers by name through whatever lookup the caller passes, so one
 * list of names serves both a library handle and RTLD_NEXT. A name the lookup answers with null
 * leaves its pointer null.
 */
#include "host/runtime/cobol/libcob_functions.hpp"

namespace kv {

namespace {

using Lookup = std::function<void*(const char*)>;

template <typename Function>
void find(const Lookup& lookup, const char* name, Function& function) {
    // The cast takes its type from the member, so a name paired with the wrong member still
    // compiles and goes wrong only when called.
    function = reinterpret_cast<Function>(lookup(name));
}

}  // namespace

LibcobFunctions LibcobFunctions::from(const Lookup& lookup) {
    LibcobFunctions f;
    find(lookup, "cob_init", f.init);
    find(lookup, "cob_resolve", f.resolve);
    find(lookup, "cob_resolve_cobol", f.resolveCobol);
    find(lookup, "cob_resolve_func", f.resolveFunc);
    find(lookup, "cob_call_field", f.callField);
    find(lookup, "cob_cancel", f.cancel);
    find(lookup, "cob_cancel_field", f.cancelField);
    find(lookup, "cob_set_cancel", f.setCancel);
    find(lookup, "cob_stop_run", f.stopRun);
    find(lookup, "cob_runtime_error", f.runtimeError);
    find(lookup, "cob_runtime_warning", f.runtimeWarning);
    find(lookup, "cob_fatal_error", f.fatalError);
    find(lookup, "cob_get_global_ptr", f.globalPointer);
    find(lookup, "cob_reg_sighnd", f.registerSignalHandler);
    find(lookup, "endwin", f.endScreen);
    find(lookup, "isendwin", f.screenEnded);
    find(lookup, "clear", f.clearScreen);
    find(lookup, "cob_sys_clear_screen", f.clearRuntimeScreen);
    return f;
}

// Leaves out runtimeWarning, registerSignalHandler and the screen functions: they can be null even
// when this is true, so test them before calling.
bool LibcobFunctions::complete() const {
    return init && resolve && resolveCobol && resolveFunc && callField && cancel && cancelField &&
           setCancel && stopRun && runtimeError && fatalError && globalPointer;
}

}  // namespace kv
