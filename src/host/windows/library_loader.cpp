#include "host/system/library_loader.hpp"

#include <windows.h>

#include <string>

#include "host/system/executable_folder.hpp"
#include "host/windows/system_message.hpp"

namespace kv {

namespace {

HMODULE handle(void* module) { return static_cast<HMODULE>(module); }

/// A library that LoadLibrary opened; its system handle is its HMODULE.
class WindowsLibrary : public LoadedLibrary {
public:
    /// module: an HMODULE, freed with the object.
    explicit WindowsLibrary(void* module) : module_(module) {}
    ~WindowsLibrary() override { ::FreeLibrary(handle(module_)); }
    WindowsLibrary(const WindowsLibrary&) = delete;
    WindowsLibrary& operator=(const WindowsLibrary&) = delete;

    void* symbol(const std::string& name) const override {
        return reinterpret_cast<void*>(::GetProcAddress(handle(module_), name.c_str()));
    }

    bool contains(const void* address) const override {
        HMODULE owner = nullptr;
        return ::GetModuleHandleExA(
                   GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                   static_cast<LPCSTR>(address), &owner) != 0 &&
               owner == handle(module_);
    }

    void* systemHandle() const override { return module_; }

private:
    void* module_;
};

}  // namespace

SystemLibraryLoader::SystemLibraryLoader() {
    // After the library's own folder and before the system's: a module finds
    // the COBOL run-time installed beside kvshell.exe wherever the module lies.
    ::SetDllDirectoryW(executableFolder().wstring().c_str());
}

OpenResult SystemLibraryLoader::open(const std::filesystem::path& absolutePath) {
    // The library's own folder first for its dependencies, and no dialog box
    // when a dependency is missing: the shell reports the failure itself.
    const UINT previousMode = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE module = ::LoadLibraryExW(absolutePath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const DWORD error = ::GetLastError();
    ::SetErrorMode(previousMode);
    if (module == nullptr) return {nullptr, systemMessage(error)};
    return {std::make_unique<WindowsLibrary>(module), {}};
}

}  // namespace kv
