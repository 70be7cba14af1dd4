/*
 * Wires the real host services together, then gives the program run-time its built-ins and its
 * COBOL run-time. Members are constructed in the order the class declares them, whatever the order
 * of this list, and later ones take earlier ones as arguments, so moving a declaration can hand
 * over an object that does not exist yet.
 */
#include "assembly/real_process.hpp"

#include "host/system/executable_folder.hpp"
#include "host/runtime/trace_file.hpp"
#include "assembly/builtins.hpp"
#include "builtins/services/notice_texts.hpp"

namespace kv {

RealProcess::RealProcess(NoticeBoard::Display showNotice)
    : variables(KvVariables::fromEnvironment(executableFolder() / "programs")),
      paths(PathMapper::fromVariables(variables)),
      folders(LookupCache(variables.cacheDirectory)),
      cobol(variables.kvPathFolders),
      programs(loader, folders, variables.kvPathFolders, {},
               variables.traceFile ? traceToFile(*variables.traceFile) : nullptr),
      files(paths),
      processes(paths, variables.helpViewer),
      notices(showNotice ? std::move(showNotice) : NoticeBoard::Display([this](const Notice& notice) {
          console.diagnostic("kvshell: " + noticeLine(notice));
      })),
      shellConsole(console, notices),
      host{programs, files, clock, shellConsole, processes, failureDetail},
      context{host, variables, paths, folders, notices},
      callTarget_(programs),
      cobolCalls_(programs, cobol),
      cobolTarget_(cobolCalls_) {
    // Done in the body because the callables keep a reference to the context, which is complete by
    // now.
    programs.setBuiltins(builtinPrograms(context));
    programs.setLanguageRuntime(&cobol);
}

}  // namespace kv
