#include "shell/entry.hpp"

#include <array>
#include <string_view>

#include "shell/dialog_loop.hpp"
#include "context/module_calls.hpp"
#include "context/shell.hpp"
#include "shell/startup.hpp"

namespace kv {

namespace {

constexpr std::array<std::string_view, kPreloadCount> kPreloadLibraries = {
    "module1.dll", "module2.dll", "module3.dll", "module4.dll",
    "module5.dll", "batch.dll",   "local.dll",   "local2.dll",
};

enum class LibraryKind { Required, Spare };

struct LibraryCall {
    std::string_view name;
    LibraryKind kind;
};

constexpr std::array<LibraryCall, 12> kLibraryCalls = {{
    {"KVAL1.lbr", LibraryKind::Required},
    {"KVAL2.lbr", LibraryKind::Required},
    {"KVAL3.lbr", LibraryKind::Required},
    {"KVAL4.lbr", LibraryKind::Required},
    {"KVAL5.lbr", LibraryKind::Required},
    {"spare1", LibraryKind::Spare},
    {"spare2", LibraryKind::Spare},
    {"spare3", LibraryKind::Spare},
    {"spare4", LibraryKind::Spare},
    {"batch.lbr", LibraryKind::Required},
    {"local.lbr", LibraryKind::Required},
    {"local2.lbr", LibraryKind::Required},
}};

}  // namespace

void preloadModules(Shell& shell) {
    for (std::size_t i = 0; i < kPreloadLibraries.size(); ++i)
        shell.record.moduleHandles[i] = shell.host.programs.loadLibrary(kPreloadLibraries[i]);
    for (const LibraryCall& library : kLibraryCalls) {
        if (library.kind == LibraryKind::Spare)
            callOptional(shell, library.name, {});
        else
            callRequired(shell, library.name, {});
    }
}

int runShell(Host& host, WorkingRecord& record) {
    Shell shell{record, host};
    preloadModules(shell);
    startUp(shell);
    runDialogLoop(shell);
    host.programs.unload("readcfg");
    return record.returnCode;
}

}  // namespace kv
