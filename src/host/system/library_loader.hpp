#pragma once
// Opening programs and libraries: on POSIX with dlopen, each privately
// (RTLD_LOCAL) so that programs cannot interpose on each other's symbols; on
// Windows with LoadLibrary. Defined in posix/library_loader.cpp and
// windows/library_loader.cpp.

#include "host/library_loader.hpp"

namespace kv {

class SystemLibraryLoader : public LibraryLoader {
public:
    /// On Windows, makes the executable's own folder a place where libraries'
    /// dependencies are found (the COBOL run-time that comes with kvshell.exe).
    SystemLibraryLoader();
    OpenResult open(const std::filesystem::path& absolutePath) override;
};

}  // namespace kv
