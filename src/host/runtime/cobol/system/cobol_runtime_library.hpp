#pragma once
// The platform's part of the COBOL run-time (cobol_runtime.hpp): finding the
// run-time's library through a module's own dependency, holding it for the
// whole run, routing a module's CALL and CANCEL to the shell, and the
// environment the run-time reads. posix/ and windows/ define these.

#include <string>

#include "host/runtime/cobol/libcob_functions.hpp"
#include "host/library_loader.hpp"

namespace kv {

/// The run-time's start function as the library links to it (through its
/// dependencies), or null when the library was not made for the run-time.
void* linkedRuntimeEntry(const LoadedLibrary& library, const char* entryName);

/// The run-time library that defines `entry`, kept loaded until the process
/// ends: its file and functions, or why it cannot be used (error set).
struct RuntimeLibrary {
    std::string file;
    LibcobFunctions functions;
    std::string error;
};
RuntimeLibrary holdRuntimeLibrary(void* entry);

/// Makes the library's calls of the run-time's CALL and CANCEL functions
/// reach the shell's (cobol_calls.hpp). Nothing to do where the executable's
/// own definitions already come first (POSIX); rewires its imports where a
/// library binds to its dependency by name (Windows).
void routeCobolCalls(const LoadedLibrary& library, const LibcobFunctions& runtime);

/// Sets an environment variable of the process (overwrite false: only when
/// unset); the run-time reads it when it starts.
void setRuntimeVariable(const char* name, const std::string& value, bool overwrite);

/// Settles what the run-time's screens read of the environment on this
/// system before it starts; says what it changed, or nothing.
std::string settleScreenVariables();

}  // namespace kv
