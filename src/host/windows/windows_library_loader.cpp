/*
 * Opens a DLL and returns either an object that owns its module handle or the system's message for
 * the failure. The object looks up symbols and tells whether an address lies in its module;
 * destroying it frees the module, so pointers obtained from symbol must not be used afterwards.
 */
#include "host/windows/windows_library_loader.hpp"

#include <windows.h>

#include <string>

#include "host/windows/system_message.hpp"

namespace kv {

namespace {

class WindowsLibrary : public LoadedLibrary {
public:
    explicit WindowsLibrary(HMODULE module) : module_(module) {}
    ~WindowsLibrary() override { ::FreeLibrary(module_); }
    WindowsLibrary(const WindowsLibrary&) = delete;
    WindowsLibrary& operator=(const WindowsLibrary&) = delete;

    void* symbol(const std::string& name) const override {
        return reinterpret_cast<void*>(::GetProcAddress(module_, name.c_str()));
    }
    bool contains(const void* address) const override {
        HMODULE owner = nullptr;
        // Without the unchanged-refcount flag each query would add a reference, and the
        // FreeLibrary in the destructor would no longer unload the module.
        return ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                    static_cast<LPCSTR>(address), &owner) != 0 &&
               owner == module_;
    }

private:
    HMODULE module_;
};

}  // namespace

OpenResult WindowsLibraryLoader::open(const std::filesystem::path& absolutePath) {
    // The library's own folder first for its dependencies, and no dialog box
    // when a dependency is missing: the shell reports the failure itself.
    const UINT previousMode = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE module = ::LoadLibraryExA(absolutePath.string().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    // Read before the error mode is restored, since another system call may overwrite the last
    // error.
    const DWORD error = ::GetLastError();
    ::SetErrorMode(previousMode);
    if (module == nullptr) return {nullptr, systemMessage(error)};
    return {std::make_unique<WindowsLibrary>(module), {}};
}

}  // namespace kv
