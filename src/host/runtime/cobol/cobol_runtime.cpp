#include "host/runtime/cobol/cobol_runtime.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "host/system/interrupted_ending.hpp"
#include "host/runtime/cobol/system/cobol_runtime_library.hpp"
#include "host/system/platform.hpp"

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
    setRuntimeVariable(name, value, false);
    const char* held = std::getenv(name);
    return std::string(name) + "=" + (held ? held : "");
}

/// The module's own cancel, as the run-time's CANCEL calls it: closes its
/// files and frees what it allocated, so that its next call starts afresh.
void cancelModule(const cob_module* module) {
    using Cancel = int (*)(int, void*, void*, void*, void*);
    if (module->module_cancel.funcvoid != nullptr && module->module_active == 0)
        reinterpret_cast<Cancel>(module->module_cancel.funcvoid)(kCancelEntry, nullptr, nullptr, nullptr,
                                                                 nullptr);
}

/// The module's full path as the run-time records the modules it loads
/// itself: links resolved where they can be, the system's separators.
std::string fullModulePath(const fs::path& file) {
    std::error_code error;
    fs::path full = fs::canonical(file, error);
    if (error) full = fs::absolute(file, error);
    if (error) full = file;
    return full.make_preferred().string();
}

/// FUNCTION MODULE-PATH of a program reads the text its module's record
/// points to, which the run-time fills in only for modules it loaded.
void tellModulePath(const cob_module* module, const std::string& path) {
    if (module->module_path != nullptr && *module->module_path == nullptr)
        *module->module_path = path.c_str();
}

}  // namespace

CobolRuntime::CobolRuntime(std::vector<fs::path> kvPathFolders) : kvPathFolders_(std::move(kvPathFolders)) {}

bool CobolRuntime::needs(const LoadedLibrary& library) const {
    return linkedRuntimeEntry(library, kRuntimeSymbol) != nullptr;
}

RuntimeStart CobolRuntime::adopt(const LoadedLibrary& library, const fs::path& file) {
    RuntimeStart start;
    if (!started_) start = this->start(library);
    if (!start.ok) return start;
    routeCobolCalls(library, libcob_);
    adopted_.emplace(&library, fullModulePath(file));
    return start;
}

RuntimeStart CobolRuntime::start(const LoadedLibrary& first) {
    RuntimeLibrary runtime = holdRuntimeLibrary(linkedRuntimeEntry(first, kRuntimeSymbol));
    if (!runtime.error.empty()) return {false, runtime.error};
    libcob_ = runtime.functions;
    if (!libcob_.complete()) return {false, "the COBOL run-time " + runtime.file + " is incomplete"};
    const std::string settings = applySettings();
    libcob_.init(0, nullptr);
    if (libcob_.registerSignalHandler) chainCobolInterruptions(libcob_.registerSignalHandler);
    screen_.emplace(libcob_);
    started_ = true;
    return {true, "COBOL run-time " + runtime.file + " (" + settings + ")"};
}

std::string CobolRuntime::applySettings() const {
    // Unload means unload: a program's next CALL must look the name up again
    // rather than keep the address of a module that the shell has closed.
    setRuntimeVariable("COB_PHYSICAL_CANCEL", "1", true);
    std::string libraryPath;
    for (const fs::path& folder : kvPathFolders_) {
        std::error_code error;
        const fs::path absolute = fs::absolute(folder, error);
        if (!libraryPath.empty()) libraryPath += platform::kListSeparator;
        libraryPath += (error ? folder : absolute).string();
    }
    // A run unit that ends with a screen shown must not wait for a key nobody is asked for.
    std::string settings = "COB_PHYSICAL_CANCEL=1, " + settle("COB_LIBRARY_PATH", libraryPath) + ", " +
                           settle("COB_EXIT_WAIT", "0");
    if (const std::string screen = settleScreenVariables(); !screen.empty()) settings += ", " + screen;
    return settings;
}

bool CobolRuntime::running(const LoadedLibrary& library, const void* entry) const {
    return activeIn(&library, entry);
}

bool CobolRuntime::activeIn(const LoadedLibrary* library, const void* entry) const {
    return std::any_of(modules_.begin(), modules_.end(), [library, entry](const Module& kept) {
        return (library == nullptr || kept.library == library) &&
               kept.module->module_entry.funcvoid == entry && kept.module->module_active > 0;
    });
}

void CobolRuntime::reset(const LoadedLibrary& library, const void* entry) {
    std::erase_if(modules_, [&library, entry](const Module& kept) {
        if (kept.library != &library || kept.module->module_entry.funcvoid != entry) return false;
        cancelModule(kept.module);
        return true;  // announced again on its next call
    });
}

void CobolRuntime::release(const LoadedLibrary& library) {
    std::erase_if(modules_, [&library](const Module& kept) {
        if (kept.library != &library) return false;
        cancelModule(kept.module);  // before its code goes away
        return true;
    });
    adopted_.erase(&library);
}

bool CobolRuntime::keepModule(cob_module* module) {
    // The record itself is on the heap; its entry is the module's own code.
    const void* code = module->module_entry.funcvoid;
    const auto owner = std::find_if(adopted_.begin(), adopted_.end(),
                                    [code](const auto& adopted) { return adopted.first->contains(code); });
    if (owner == adopted_.end()) return false;
    tellModulePath(module, owner->second);
    const bool known = std::any_of(modules_.begin(), modules_.end(),
                                   [module](const Module& kept) { return kept.module == module; });
    if (!known) modules_.push_back({module, owner->first});
    return true;
}

bool CobolRuntime::anyModuleRunning() const {
    return std::any_of(modules_.begin(), modules_.end(),
                       [](const Module& kept) { return kept.module->module_active > 0; });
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
