// A module's CALL and CANCEL on Windows: its imports of the COBOL run-time's
// resolve and cancel functions are pointed to these, which hand them to the
// shell's rules (cobol_calls.hpp), as the executable's exported definitions
// do on POSIX (posix/cobol_bridge.cpp). Without a registered target they
// pass on to the run-time's own functions.

#include <windows.h>

#include "host/runtime/cobol/cobol_calls.hpp"
#include "host/runtime/cobol/system/cobol_runtime_library.hpp"
#include "host/runtime/cobol/windows/module_imports.hpp"

namespace kv {

namespace {

// The run-time's own functions, for calls made while no shell target is registered.
LibcobFunctions originals;

void* resolveCobol(const char* name, const int foldCase, const int errind) {
    if (CobolCalls* calls = cobolCallTarget()) return calls->resolve(name, foldCase, errind != 0);
    return originals.resolveCobol(name, foldCase, errind);
}

void* callField(const cob_field* field, const cob_call_struct* nested, const unsigned int errind,
                const int foldCase) {
    if (CobolCalls* calls = cobolCallTarget())
        return calls->resolveField(field, nested, errind != 0, foldCase);
    return originals.callField(field, nested, errind, foldCase);
}

void* resolve(const char* name) {
    if (CobolCalls* calls = cobolCallTarget()) return calls->resolvePlain(name);
    return originals.resolve(name);
}

void* resolveFunction(const char* name) {
    if (CobolCalls* calls = cobolCallTarget()) return calls->resolveFunction(name);
    return originals.resolveFunc(name);
}

void cancel(const char* name) {
    if (CobolCalls* calls = cobolCallTarget()) return calls->cancel(name);
    originals.cancel(name);
}

void cancelField(const cob_field* field, const cob_call_struct* nested) {
    if (CobolCalls* calls = cobolCallTarget()) return calls->cancelField(field, nested);
    originals.cancelField(field, nested);
}

void setCancel(cob_module* module) {
    if (CobolCalls* calls = cobolCallTarget()) return calls->announce(module);
    originals.setCancel(module);
}

const Rebinding kRebindings[] = {
    {"cob_resolve_cobol", reinterpret_cast<void*>(&resolveCobol)},
    {"cob_call_field", reinterpret_cast<void*>(&callField)},
    {"cob_resolve", reinterpret_cast<void*>(&resolve)},
    {"cob_resolve_func", reinterpret_cast<void*>(&resolveFunction)},
    {"cob_cancel", reinterpret_cast<void*>(&cancel)},
    {"cob_cancel_field", reinterpret_cast<void*>(&cancelField)},
    {"cob_set_cancel", reinterpret_cast<void*>(&setCancel)},
};

}  // namespace

void routeCobolCalls(const LoadedLibrary& library, const LibcobFunctions& runtime) {
    const auto module = static_cast<HMODULE>(library.systemHandle());
    HMODULE runtimeModule = nullptr;
    if (module == nullptr || !::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                                       GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                                   reinterpret_cast<LPCSTR>(runtime.init), &runtimeModule))
        return;
    originals = runtime;
    rebindImports(module, runtimeModule, kRebindings);
}

}  // namespace kv
