#pragma once
// CALL and CANCEL from inside COBOL programs, by the shell's rules: the
// COBOL run-time's resolve and cancel functions, as the programs kvshell
// loads see them (posix/cobol_bridge.cpp, windows/cobol_call_routing.cpp),
// end here. A name reaches the program
// the shell would call: a library entry, a module in KV_PATH, a built-in.
// What the shell cannot find goes on to the run-time itself (its system
// routines, names with a folder), and a CALL without ON EXCEPTION of a name
// neither finds ends the run unit with the folders searched.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/runtime/cobol/cobol_builtin_entries.hpp"
#include "host/runtime/cobol/cobol_runtime.hpp"
#include "host/runtime/program_runtime.hpp"

namespace kv {

class CobolCalls {
public:
    CobolCalls(ProgramRuntime& programs, CobolRuntime& cobol) : programs_(programs), cobol_(cobol) {}
    CobolCalls(const CobolCalls&) = delete;
    CobolCalls& operator=(const CobolCalls&) = delete;

    /// CALL "name" (cob_resolve_cobol): the address to call, or null.
    void* resolve(const char* name, int foldCase, bool stopWhenMissing);
    /// CALL identifier (cob_call_field), with the caller's nested programs.
    void* resolveField(const cob_field* field, const cob_call_struct* nested, bool stopWhenMissing,
                       int foldCase);
    /// cob_resolve, as C programs use it.
    void* resolvePlain(const char* name);
    /// A user FUNCTION (cob_resolve_func); a missing one ends the run unit.
    void* resolveFunction(const char* name);
    /// CANCEL "name": the shell unloads what it loaded (a program that is
    /// running ends the run unit, as the run-time's own CANCEL does); the
    /// rest is the run-time's.
    void cancel(const char* name);
    /// CANCEL identifier (cob_call_field's twin, cob_cancel_field): a nested
    /// program of the caller is the run-time's; any other name is cancel().
    /// On POSIX the run-time's own function reaches cancel() by itself; on
    /// Windows it calls its own cancel inside its DLL, so the module's import
    /// of it ends here.
    void cancelField(const cob_field* field, const cob_call_struct* nested);
    /// cob_set_cancel: a program announcing itself on its first call.
    void announce(cob_module* module);
    /// A built-in called from COBOL through the entry of its slot.
    int callBuiltin(std::size_t slot, void* const* arguments);

    bool started() const { return cobol_.started(); }

private:
    /// What the shell's rules give for a name, the entry of a built-in's slot
    /// included; null when they find nothing.
    void* shellEntry(std::string name, int foldCase);
    void* entryOfBuiltin(const std::string& name);
    void* missing(const std::string& name, bool stop);
    /// The field of a CALL identifier without its leading blanks, after the
    /// run-time's warning about them (its own CALL gives it).
    cob_field withoutLeadingBlanks(const cob_field& field) const;

    ProgramRuntime& programs_;
    CobolRuntime& cobol_;
    std::array<std::string, kBuiltinEntrySlots> builtinSlots_;  ///< the name each built-in entry calls
};

/// Makes `calls` the target of the COBOL run-time's CALL and CANCEL while it
/// lives, and restores the previous one after; set once by the real process
/// (assembly/real_process.hpp) and by tests.
class CobolCallRegistration {
public:
    explicit CobolCallRegistration(CobolCalls& calls);
    ~CobolCallRegistration();
    CobolCallRegistration(const CobolCallRegistration&) = delete;
    CobolCallRegistration& operator=(const CobolCallRegistration&) = delete;

private:
    CobolCalls* previous_;
};

/// The registered target, when there is one and its run-time has started.
CobolCalls* cobolCallTarget();

}  // namespace kv
