#pragma once
// The shell's process put together from the real host services: the program
// run-time with its COBOL run-time and built-ins, the files, clock, console
// and processes, in the order they depend on each other. main runs the shell
// with it; the start check (kvshell --check) looks at it without a dialog.

#include "host/host.hpp"
#include "host/variables/kv_variables.hpp"
#include "host/lookup/folder_listings.hpp"
#include "host/runtime/kv_call.hpp"
#include "host/paths/path_mapper.hpp"
#include "host/runtime/program_runtime.hpp"
#include "host/runtime/cobol/cobol_calls.hpp"
#include "host/runtime/cobol/cobol_runtime.hpp"
#include "host/system/clock.hpp"
#include "host/system/console.hpp"
#include "host/system/files.hpp"
#include "host/system/library_loader.hpp"
#include "host/system/processes.hpp"
#include "assembly/noting_console.hpp"
#include "builtins/services/builtin_context.hpp"
#include "builtins/services/notice_board.hpp"

namespace kv {

class RealProcess {
public:
    /// The KV_* variables read from the environment; notices go to
    /// `showNotice`, or to standard error as "kvshell: ..." lines when it is
    /// empty.
    explicit RealProcess(NoticeBoard::Display showNotice = {});
    RealProcess(const RealProcess&) = delete;
    RealProcess& operator=(const RealProcess&) = delete;

    const KvVariables variables;
    const PathMapper paths;
    /// The lookups in the program and settings folders, kept in the user's
    /// lookup cache for the next start.
    FolderListings folders;
    // Modules that cobc made need the COBOL run-time, started on the first one;
    // it outlives the run-time that holds its modules.
    CobolRuntime cobol;
    SystemLibraryLoader loader;
    ProgramRuntime programs;
    SystemFiles files;
    SystemClock clock;
    SystemConsole console;
    SystemProcesses processes;
    FailureDetail failureDetail;
    NoticeBoard notices;
    /// The console the shell and the built-ins see: the shell's notes on the board.
    NotingConsole shellConsole;
    Host host;
    BuiltinContext context;

private:
    CallTargetRegistration callTarget_;
    CobolCalls cobolCalls_;
    CobolCallRegistration cobolTarget_;
};

}  // namespace kv
