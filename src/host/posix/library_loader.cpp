#include "host/system/library_loader.hpp"

#include <dlfcn.h>
#include <link.h>

namespace kv {

namespace {

/// The first address of a library's mapping, from its link map.
const void* mappingBase(void* handle) {
    link_map* map = nullptr;
    Dl_info info{};
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return nullptr;
    if (dladdr(map->l_ld, &info) == 0) return nullptr;
    return info.dli_fbase;
}

class DlLibrary : public LoadedLibrary {
public:
    explicit DlLibrary(void* handle) : handle_(handle), base_(mappingBase(handle)) {}
    ~DlLibrary() override { dlclose(handle_); }
    DlLibrary(const DlLibrary&) = delete;
    DlLibrary& operator=(const DlLibrary&) = delete;

    void* symbol(const std::string& name) const override { return dlsym(handle_, name.c_str()); }

    bool contains(const void* address) const override {
        Dl_info info{};
        return base_ != nullptr && dladdr(address, &info) != 0 && info.dli_fbase == base_;
    }

private:
    void* handle_;
    const void* base_;
};

}  // namespace

SystemLibraryLoader::SystemLibraryLoader() = default;

OpenResult SystemLibraryLoader::open(const std::filesystem::path& absolutePath) {
    dlerror();  // a stale message from an earlier failure must not be reported for this one
    void* handle = dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        return {nullptr, error != nullptr ? error : "cannot be opened"};
    }
    return {std::make_unique<DlLibrary>(handle), {}};
}

}  // namespace kv
