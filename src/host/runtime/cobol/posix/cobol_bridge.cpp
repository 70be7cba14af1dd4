// The COBOL run-time's CALL and CANCEL functions, defined by kvshell and
// exported to the programs it loads (exported_symbols.list), which bind to
// them before the run-time's own: so a CALL inside a COBOL program follows
// the shell's rules (cobol_calls.hpp). A process whose shell run-time is not
// registered, or not started, gets the run-time's own functions.

#include <cstdio>
#include <cstdlib>

#include "host/runtime/cobol/cobol_calls.hpp"
#include "host/runtime/cobol/posix/libcob_next.hpp"

namespace {

/// The run-time's own function, for a process that started it without the shell.
template <typename Function>
Function original(Function kv::LibcobFunctions::*member, const char* name) {
    Function function = kv::nextLibcob().*member;
    if (function == nullptr) {
        std::fprintf(stderr, "kvshell: %s called, but the COBOL run-time is not started\n", name);
        std::abort();
    }
    return function;
}

}  // namespace

extern "C" void* cob_resolve_cobol(const char* name, const int fold_case, const int errind) {
    if (kv::CobolCalls* calls = kv::cobolCallTarget()) return calls->resolve(name, fold_case, errind != 0);
    return original(&kv::LibcobFunctions::resolveCobol, "cob_resolve_cobol")(name, fold_case, errind);
}

extern "C" void* cob_call_field(const cob_field* field, const cob_call_struct* nested,
                                const unsigned int errind, const int fold_case) {
    if (kv::CobolCalls* calls = kv::cobolCallTarget())
        return calls->resolveField(field, nested, errind != 0, fold_case);
    return original(&kv::LibcobFunctions::callField, "cob_call_field")(field, nested, errind, fold_case);
}

extern "C" void* cob_resolve(const char* name) {
    if (kv::CobolCalls* calls = kv::cobolCallTarget()) return calls->resolvePlain(name);
    return original(&kv::LibcobFunctions::resolve, "cob_resolve")(name);
}

extern "C" void* cob_resolve_func(const char* name) {
    if (kv::CobolCalls* calls = kv::cobolCallTarget()) return calls->resolveFunction(name);
    return original(&kv::LibcobFunctions::resolveFunc, "cob_resolve_func")(name);
}

extern "C" void cob_cancel(const char* name) {
    if (kv::CobolCalls* calls = kv::cobolCallTarget()) return calls->cancel(name);
    original(&kv::LibcobFunctions::cancel, "cob_cancel")(name);
}

extern "C" void cob_set_cancel(cob_module* module) {
    if (kv::CobolCalls* calls = kv::cobolCallTarget()) return calls->announce(module);
    original(&kv::LibcobFunctions::setCancel, "cob_set_cancel")(module);
}
