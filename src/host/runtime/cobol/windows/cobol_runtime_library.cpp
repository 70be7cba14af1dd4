#include "host/runtime/cobol/system/cobol_runtime_library.hpp"

#include <windows.h>

#include <cstdlib>

#include "host/runtime/cobol/windows/module_imports.hpp"

namespace kv {

void* linkedRuntimeEntry(const LoadedLibrary& library, const char* entryName) {
    // GetProcAddress sees a module's own exports only: ask the libraries it imports from.
    const auto module = static_cast<HMODULE>(library.systemHandle());
    if (module == nullptr) return nullptr;
    void* entry = nullptr;
    visitImportedLibraries(module, [&entry, entryName](HMODULE imported) {
        entry = reinterpret_cast<void*>(::GetProcAddress(imported, entryName));
        return entry != nullptr;
    });
    return entry;
}

RuntimeLibrary holdRuntimeLibrary(void* entry) {
    HMODULE runtime = nullptr;
    // Without UNCHANGED_REFCOUNT: this reference keeps it for the whole run.
    if (entry == nullptr ||
        !::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<LPCSTR>(entry), &runtime))
        return {{}, {}, "the COBOL run-time it links to cannot be located"};
    std::string file(MAX_PATH, '\0');
    file.resize(::GetModuleFileNameA(runtime, file.data(), static_cast<DWORD>(file.size())));
    return {file,
            LibcobFunctions::from([runtime](const char* name) {
                return reinterpret_cast<void*>(::GetProcAddress(runtime, name));
            }),
            {}};
}

void setRuntimeVariable(const char* name, const std::string& value, bool overwrite) {
    // The C run-time's copy, which the COBOL run-time reads, and the process's.
    if (overwrite || std::getenv(name) == nullptr) ::_putenv_s(name, value.c_str());
}

std::string settleScreenVariables() {
    // The run-time's curses draws on the console only when TERM names no
    // terminal; a set TERM (Git Bash, Cygwin, an MSYS shell) makes it look for
    // a terminal description that Windows has not, and the first screen would
    // end the shell. The console is the only screen there is here.
    const char* term = std::getenv("TERM");
    if (term == nullptr) return {};
    const std::string was = term;
    ::_putenv_s("TERM", "");
    return "TERM unset (was " + was + ")";
}

}  // namespace kv
