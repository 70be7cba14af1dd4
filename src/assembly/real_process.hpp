#pragma once
// The shell's process put together from the real host services: the program
// run-time with its COBOL run-time and built-ins, the files, clock, console
// and processes, in the order they depend on each other. main runs the shell
// with it; the start check (kvshell --check) looks at it without a dialog.

#include "host/host.hpp"
#include "host/host_settings.hpp"
#include "host/kv_call.hpp"
#include "host/path_mapper.hpp"
#include "host/posix/cobol_calls.hpp"
#include "host/posix/cobol_runtime.hpp"
#include "host/posix/dl_library_loader.hpp"
#include "host/posix/posix_clock.hpp"
#include "host/posix/posix_console.hpp"
#include "host/posix/posix_files.hpp"
#include "host/posix/posix_processes.hpp"
#include "host/program_runtime.hpp"
#include "modules/builtin_context.hpp"
#include "modules/notice_board.hpp"

namespace kv {

class RealProcess {
public:
    /// Settings from the environment; notices go to `showNotice`, or to
    /// standard error as "kvshell: ..." lines when it is empty.
    explicit RealProcess(NoticeBoard::Display showNotice = {});
    RealProcess(const RealProcess&) = delete;
    RealProcess& operator=(const RealProcess&) = delete;

    const HostSettings settings;
    const PathMapper paths;
    // Modules that cobc made need the COBOL run-time, started on the first one;
    // it outlives the run-time that holds its modules.
    CobolRuntime cobol;
    DlLibraryLoader loader;
    ProgramRuntime programs;
    PosixFiles files;
    PosixClock clock;
    PosixConsole console;
    PosixProcesses processes;
    Host host;
    NoticeBoard notices;
    BuiltinContext context;

private:
    CallTargetRegistration callTarget_;
    CobolCalls cobolCalls_;
    CobolCallRegistration cobolTarget_;
};

}  // namespace kv
