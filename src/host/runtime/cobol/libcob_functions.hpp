#pragma once
// The COBOL run-time's own functions, looked up in the library itself.
// kvshell defines some of them for the programs it loads
// (posix/cobol_bridge.cpp; on Windows it rebinds the modules' imports of
// them, windows/cobol_call_routing.cpp), so that a COBOL CALL follows the
// shell's rules; these pointers reach the originals. Nothing of kvshell links to the COBOL run-time: a site
// without it still runs a C-only suite.

#include <cstddef>  // the run-time's header needs size_t and FILE declared first
#include <cstdio>
#include <functional>

#include <libcob.h>

namespace kv {

struct LibcobFunctions {
    decltype(&::cob_init) init = nullptr;
    decltype(&::cob_resolve) resolve = nullptr;
    decltype(&::cob_resolve_cobol) resolveCobol = nullptr;
    decltype(&::cob_resolve_func) resolveFunc = nullptr;
    decltype(&::cob_call_field) callField = nullptr;
    decltype(&::cob_cancel) cancel = nullptr;
    decltype(&::cob_cancel_field) cancelField = nullptr;
    decltype(&::cob_set_cancel) setCancel = nullptr;
    decltype(&::cob_stop_run) stopRun = nullptr;
    decltype(&::cob_runtime_error) runtimeError = nullptr;
    decltype(&::cob_runtime_warning) runtimeWarning = nullptr;  ///< may be missing
    decltype(&::cob_fatal_error) fatalError = nullptr;
    decltype(&::cob_get_global_ptr) globalPointer = nullptr;
    /// Names a function that the run-time's signal handler calls last.
    void (*registerSignalHandler)(void (*)(int)) = nullptr;
    /// The curses library that the run-time draws its screens with, when it has one.
    int (*endScreen)() = nullptr;
    bool (*screenEnded)() = nullptr;
    int (*clearScreen)() = nullptr;
    /// The run-time's own CBL_CLEAR_SCR: clears its screen through its curses
    /// (where curses is inside the run-time and not reached by name).
    decltype(&::cob_sys_clear_screen) clearRuntimeScreen = nullptr;

    /// The functions as `lookup` finds them by name in the run-time's library.
    static LibcobFunctions from(const std::function<void*(const char*)>& lookup);
    /// Every function the shell needs was found (the curses ones may be missing).
    bool complete() const;
};

}  // namespace kv
