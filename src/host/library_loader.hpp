#pragma once
// Opening shared objects: the program run-time's one part that differs
// between platforms (dlopen on POSIX, LoadLibrary on Windows:
// system/library_loader.hpp). Abstract so that the run-time's search order
// can be tested without real files.

#include <filesystem>
#include <memory>
#include <string>

namespace kv {

/// An open library; it is closed when this object is destroyed.
class LoadedLibrary {
public:
    virtual ~LoadedLibrary() = default;
    /// The address of an exported symbol, or nullptr when it has none.
    virtual void* symbol(const std::string& name) const = 0;
    /// Whether an address lies inside this library's own mapping.
    virtual bool contains(const void* /*address*/) const { return false; }
    /// The system's own handle of the library, for the platform's look into
    /// it (an HMODULE on Windows); null where the platform needs none.
    virtual void* systemHandle() const { return nullptr; }
};

/// What an open request came to: a library, or the loader's reason why not.
struct OpenResult {
    std::unique_ptr<LoadedLibrary> library;
    std::string error;
};

class LibraryLoader {
public:
    virtual ~LibraryLoader() = default;
    /// Opens the library at an absolute path.
    virtual OpenResult open(const std::filesystem::path& absolutePath) = 0;
};

}  // namespace kv
