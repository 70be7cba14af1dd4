#pragma once
// Opening programs and libraries on Windows: LoadLibrary, GetProcAddress, FreeLibrary.

#include "host/library_loader.hpp"

namespace kv {

/// A library that LoadLibrary opened; its system handle is its HMODULE.
class WindowsLibrary : public LoadedLibrary {
public:
    /// module: an HMODULE, freed with the object.
    explicit WindowsLibrary(void* module) : module_(module) {}
    ~WindowsLibrary() override;
    WindowsLibrary(const WindowsLibrary&) = delete;
    WindowsLibrary& operator=(const WindowsLibrary&) = delete;

    void* symbol(const std::string& name) const override;
    bool contains(const void* address) const override;
    void* systemHandle() const override { return module_; }

private:
    void* module_;
};

class WindowsLibraryLoader : public LibraryLoader {
public:
    /// Makes the executable's own folder a place where libraries' dependencies
    /// are found (the COBOL run-time that comes with kvshell.exe).
    WindowsLibraryLoader();
    OpenResult open(const std::filesystem::path& absolutePath) override;
};

}  // namespace kv
