#pragma once
// Opening programs and libraries on Windows: LoadLibrary, GetProcAddress, FreeLibrary.

#include "host/library_loader.hpp"

namespace kv {

/// A library that LoadLibrary opened; the Windows parts of the COBOL
/// run-time read its import table through its module handle.
class WindowsLibrary : public LoadedLibrary {
public:
    /// module: an HMODULE, freed with the object.
    explicit WindowsLibrary(void* module) : module_(module) {}
    ~WindowsLibrary() override;
    WindowsLibrary(const WindowsLibrary&) = delete;
    WindowsLibrary& operator=(const WindowsLibrary&) = delete;

    void* symbol(const std::string& name) const override;
    bool contains(const void* address) const override;
    /// The HMODULE.
    void* module() const { return module_; }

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
