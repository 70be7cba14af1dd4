#pragma once
// Opening programs and libraries on Windows: LoadLibrary, GetProcAddress, FreeLibrary.

#include "host/library_loader.hpp"

namespace kv {

class WindowsLibraryLoader : public LibraryLoader {
public:
    OpenResult open(const std::filesystem::path& absolutePath) override;
};

}  // namespace kv
