#pragma once
// The host services of the system the shell is built for, under one set of
// names, so that the process is put together the same way everywhere.

#include <filesystem>
#include <vector>

#include "host/cobol_calls.hpp"
#include "host/cobol_runtime.hpp"
#include "host/language_runtime.hpp"
#include "host/program_runtime.hpp"

#ifdef _WIN32
#include "host/windows/windows_clock.hpp"
#include "host/windows/windows_console.hpp"
#include "host/windows/windows_files.hpp"
#include "host/windows/windows_library_loader.hpp"
#include "host/windows/windows_processes.hpp"
#else
#include "host/posix/dl_library_loader.hpp"
#include "host/posix/posix_clock.hpp"
#include "host/posix/posix_console.hpp"
#include "host/posix/posix_files.hpp"
#include "host/posix/posix_processes.hpp"
#endif

namespace kv {

#ifdef _WIN32
using SystemLibraryLoader = WindowsLibraryLoader;
using SystemFiles = WindowsFiles;
using SystemClock = WindowsClock;
using SystemConsole = WindowsConsole;
using SystemProcesses = WindowsProcesses;
#else
using SystemLibraryLoader = DlLibraryLoader;
using SystemFiles = PosixFiles;
using SystemClock = PosixClock;
using SystemConsole = PosixConsole;
using SystemProcesses = PosixProcesses;
#endif

/// Modules that cobc made need the COBOL run-time, started on the first one.
struct SystemCobolRuntime : CobolRuntime {
    using CobolRuntime::CobolRuntime;
    LanguageRuntime* languageRuntime() { return this; }
};
using SystemCobolCalls = CobolCalls;
using SystemCobolCallRegistration = CobolCallRegistration;

}  // namespace kv
