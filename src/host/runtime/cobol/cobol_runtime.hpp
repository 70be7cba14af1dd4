#pragma once
// The COBOL run-time (GnuCOBOL's libcob) for the modules that cobc made:
// recognised by their link to it, started once on the first such module,
// loaded at run time from where that module found it. The shell loads and
// closes the modules itself (program_runtime.hpp); this class starts the
// run-time, keeps the modules' own records so that an unload can cancel them
// first, and hands back the run-time's screen after each call of the shell.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/runtime/language_runtime.hpp"
#include "host/runtime/cobol/system/cobol_screen.hpp"
#include "host/runtime/cobol/libcob_functions.hpp"

namespace kv {

class CobolRuntime : public LanguageRuntime {
public:
    /// kvPathFolders: the KV_PATH folders, the run-time's library path unless
    /// the site set COB_LIBRARY_PATH itself.
    explicit CobolRuntime(std::vector<std::filesystem::path> kvPathFolders);
    CobolRuntime(const CobolRuntime&) = delete;
    CobolRuntime& operator=(const CobolRuntime&) = delete;

    std::string_view kind() const override { return "COBOL module"; }
    bool needs(const LoadedLibrary& library) const override;
    RuntimeStart adopt(const LoadedLibrary& library, const std::filesystem::path& file) override;
    bool running(const LoadedLibrary& library, const void* entry) const override;
    void reset(const LoadedLibrary& library, const void* entry) override;
    void release(const LoadedLibrary& library) override;
    void handBackScreen() override;

    bool started() const { return started_; }
    /// The run-time's own functions; complete once started().
    const LibcobFunctions& libcob() const { return libcob_; }
    /// A program announcing itself on its first call (cob_set_cancel): kept
    /// when it lies in an adopted library, so that its unload can cancel it.
    /// False for anyone else's, which the run-time keeps itself.
    bool keepModule(cob_module* module);
    /// Whether the program whose entry this is runs now, in whichever
    /// library: a COBOL CANCEL of it is an error.
    bool active(const void* entry) const { return activeIn(nullptr, entry); }

private:
    struct Module {
        cob_module* module;
        const LoadedLibrary* library;
    };

    RuntimeStart start(const LoadedLibrary& first);
    /// The program whose entry this is runs now, in `library` or, null, in any.
    bool activeIn(const LoadedLibrary* library, const void* entry) const;
    bool anyModuleRunning() const;
    std::string applySettings() const;

    std::vector<std::filesystem::path> kvPathFolders_;
    /// Each adopted library with its full path, the text its programs'
    /// FUNCTION MODULE-PATH shows: a map, so that the text stays in place.
    std::map<const LoadedLibrary*, std::string> adopted_;
    std::vector<Module> modules_;
    LibcobFunctions libcob_;
    std::optional<CobolScreen> screen_;  ///< once started
    bool started_ = false;
};

}  // namespace kv
