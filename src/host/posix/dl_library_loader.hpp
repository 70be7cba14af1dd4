#pragma once
// Shared objects opened with dlopen, each privately (RTLD_LOCAL) so that
// programs cannot interpose on each other's symbols.

#include "host/library_loader.hpp"

namespace kv {

class DlLibraryLoader : public LibraryLoader {
public:
    OpenResult open(const std::filesystem::path& absolutePath) override;
};

}  // namespace kv
