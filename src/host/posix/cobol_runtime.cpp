#include "host/posix/cobol_runtime.hpp"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "host/posix/interrupted_ending.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// A symbol that only the COBOL run-time defines: a library whose own
/// dependencies provide it was made for that run-time.
constexpr const char* kRuntimeSymbol = "cob_init";
/// The entry number by which a module's cancel function resets it.
constexpr int kCancelEntry = -1;

/// Sets an environment variable unless the site set it; says what holds.
std::string settle(const char* name, const std::string& value) {
    setenv(name, value.c_str(), 0);
    const char* held = std::getenv(name);
    return std::string(name) + "=" + (held ? held : "");
}

}  // namespace

CobolRuntime::CobolRuntime(std::vector<fs::path> programPath) : programPath_(std::move(programPath)) {}

bool CobolRuntime::needs(const LoadedLibrary& library) const { return library.symbol(kRuntimeSymbol) != nullptr; }

RuntimeStart CobolRuntime::adopt(const LoadedLibrary& library) {
    RuntimeStart start;
    if (!started_) start = this->start(library);
    if (start.ok) adopted_.push_back(&library);
    return start;
}

RuntimeStart CobolRuntime::start(const LoadedLibrary& first) {
    Dl_info info{};
    if (dladdr(first.symbol(kRuntimeSymbol), &info) == 0 || info.dli_fname == nullptr)
        return {false, "the COBOL run-time it links to cannot be located"};
    // Already mapped as the module's dependency; this reference keeps it for the whole run.
    void* handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (handle == nullptr) return {false, std::string("the COBOL run-time ") + info.dli_fname + " cannot be opened"};
    libcob_ = LibcobFunctions::from(handle);
    if (!libcob_.complete()) return {false, std::string("the COBOL run-time ") + info.dli_fname + " is incomplete"};
    const std::string settings = applySettings();
    libcob_.init(0, nullptr);
    if (libcob_.registerSignalHandler) chainCobolInterruptions(libcob_.registerSignalHandler);
    screen_.emplace(libcob_);
    started_ = true;
    return {true, "COBOL run-time " + std::string(info.dli_fname) + " (" + settings + ")"};
}

std::string CobolRuntime::applySettings() const {
    // Unload means unload: a program's next CALL must look the name up again
    // rather than keep the address of a module that the shell has closed.
    setenv("COB_PHYSICAL_CANCEL", "1", 1);
    std::string libraryPath;
    for (const fs::path& folder : programPath_) {
        std::error_code error;
        const fs::path absolute = fs::absolute(folder, error);
        if (!libraryPath.empty()) libraryPath += ':';
        libraryPath += (error ? folder : absolute).string();
    }
    // A run unit that ends with a screen shown must not wait for a key nobody is asked for.
    return "COB_PHYSICAL_CANCEL=1, " + settle("COB_LIBRARY_PATH", libraryPath) + ", " + settle("COB_EXIT_WAIT", "0");
}

bool CobolRuntime::running(const LoadedLibrary& library) const {
    return std::any_of(modules_.begin(), modules_.end(), [&library](const Module& kept) {
        return kept.library == &library && kept.module->module_active > 0;
    });
}

void CobolRuntime::release(const LoadedLibrary& library) {
    std::erase_if(modules_, [&library](const Module& kept) {
        if (kept.library != &library) return false;
        // The module's own cancel, as the run-time's CANCEL calls it: closes
        // its files and frees what it allocated, before its code goes away.
        using Cancel = int (*)(int, void*, void*, void*, void*);
        const cob_module* module = kept.module;
        if (module->module_cancel.funcvoid != nullptr && module->module_active == 0)
            reinterpret_cast<Cancel>(module->module_cancel.funcvoid)(kCancelEntry, nullptr, nullptr, nullptr, nullptr);
        return true;
    });
    std::erase(adopted_, &library);
}

bool CobolRuntime::keepModule(cob_module* module) {
    // The record itself is on the heap; its entry is the module's own code.
    const void* code = module->module_entry.funcvoid;
    const auto owner = std::find_if(adopted_.begin(), adopted_.end(),
                                    [code](const LoadedLibrary* library) { return library->contains(code); });
    if (owner == adopted_.end()) return false;
    const bool known = std::any_of(modules_.begin(), modules_.end(),
                                   [module](const Module& kept) { return kept.module == module; });
    if (!known) modules_.push_back({module, *owner});
    return true;
}

bool CobolRuntime::anyModuleRunning() const {
    return std::any_of(modules_.begin(), modules_.end(), [](const Module& kept) { return kept.module->module_active > 0; });
}

void CobolRuntime::handBackScreen() {
    if (!started_) return;
    // The shell and its dialog need the terminal in normal mode; between
    // launches the next program starts on a screen of its own.
    if (anyModuleRunning())
        screen_->handBack();
    else
        screen_->reset();
}

}  // namespace kv
