#include "host/posix/dl_library_loader.hpp"

#include <dlfcn.h>

namespace kv {

namespace {

class DlLibrary : public LoadedLibrary {
public:
    explicit DlLibrary(void* handle) : handle_(handle) {}
    ~DlLibrary() override { dlclose(handle_); }
    DlLibrary(const DlLibrary&) = delete;
    DlLibrary& operator=(const DlLibrary&) = delete;

    void* symbol(const std::string& name) const override { return dlsym(handle_, name.c_str()); }

private:
    void* handle_;
};

}  // namespace

OpenResult DlLibraryLoader::open(const std::filesystem::path& absolutePath) {
    dlerror();  // a stale message from an earlier failure must not be reported for this one
    void* handle = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        return {nullptr, error != nullptr ? error : "cannot be opened"};
    }
    return {std::make_unique<DlLibrary>(handle), {}};
}

}  // namespace kv
