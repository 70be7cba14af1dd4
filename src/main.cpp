// Builds the real host and runs the shell.

#include <cstdlib>

#include "host/host_settings.hpp"
#include "host/kv_call.hpp"
#include "host/path_mapper.hpp"
#include "host/posix/cobol_calls.hpp"
#include "host/posix/cobol_runtime.hpp"
#include "host/posix/dl_library_loader.hpp"
#include "host/posix/executable_folder.hpp"
#include "host/posix/posix_clock.hpp"
#include "host/posix/posix_console.hpp"
#include "host/posix/posix_files.hpp"
#include "host/posix/posix_processes.hpp"
#include "host/program_runtime.hpp"
#include "host/trace_file.hpp"
#include "modules/builtin_context.hpp"
#include "modules/builtins.hpp"
#include "modules/notice_board.hpp"
#include "modules/notice_texts.hpp"
#include "record/working_record.hpp"
#include "shell/entry.hpp"

int main() {
    const kv::HostSettings settings = kv::HostSettings::fromEnvironment(kv::executableFolder() / "programs");
    const kv::PathMapper paths = kv::PathMapper::fromSettings(settings);

    kv::DlLibraryLoader loader;
    // Modules that cobc made need the COBOL run-time, started on the first one.
    kv::CobolRuntime cobol(settings.programPath);
    kv::ProgramRuntime programs(loader, settings.programPath, {},
                                settings.traceFile ? kv::traceToFile(*settings.traceFile) : nullptr);
    kv::PosixFiles files(paths);
    kv::PosixClock clock;
    kv::PosixConsole console;
    kv::PosixProcesses processes(paths, settings.helpViewer);
    kv::Host host{programs, files, clock, console, processes};

    kv::NoticeBoard notices([&console](const kv::Notice& notice) { console.diagnostic("kvshell: " + kv::noticeLine(notice)); });
    kv::BuiltinContext context{host, settings, paths, notices};
    programs.setBuiltins(kv::builtinPrograms(context));
    const kv::CallTargetRegistration callTarget(programs);
    programs.setLanguageRuntime(&cobol);
    kv::CobolCalls cobolCalls(programs, cobol);
    const kv::CobolCallRegistration cobolTarget(cobolCalls);

    kv::WorkingRecord record;
    const int exitCode = kv::runShell(host, record);
    // Ends here, with every library still loaded: the system unmaps them all
    // at once, where a dlclose of each would unmap them one by one; their
    // finalizers run at exit all the same.
    std::exit(exitCode);
}
