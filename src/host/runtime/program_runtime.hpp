#pragma once
// Calling programs by name, as a COBOL run-time does, written once for every
// platform: the platform parts are the LibraryLoader, the folder access
// under the folder listings (system/folder_entries.hpp) and the LanguageRuntime that
// modules of another language need (COBOL).
//
// A name is resolved in this order, the first hit winning (as a COBOL
// run-time resolves a CALL: names it holds, then the modules it has loaded,
// then a new file):
//  1. an entry of that name in a library already loaded, in load order;
//  2. the program already loaded under that name;
//  3. an entry of that name in a program's shared object still loaded (the
//     launched program's, those that calls loaded), in load order;
//  4. a shared object NAME.so (NAME.dll on Windows) in a KV_PATH folder (file
//     name ignoring case);
//  5. a built-in program, so that a site can replace any built-in.
// A name with an extension ("KVAL1.lbr") names a library: calling it loads it.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/lookup/folder_listings.hpp"
#include "host/host.hpp"
#include "host/runtime/language_runtime.hpp"
#include "host/library_loader.hpp"
#include "host/runtime/program.hpp"

namespace kv {

class ProgramRuntime : public Programs {
public:
    /// Receives one line per call, load and unload (KV_TRACE).
    using TraceSink = std::function<void(const std::string&)>;
    /// Told the name of each program that call() is about to run, and whether
    /// it is one of kvshell's own: what depends on a built-in (the dialog's
    /// showing of start-up notices) learns when a site's program took its place.
    using CallWatch = std::function<void(std::string_view name, bool builtin)>;

    /// `folders` finds the files in the search path's folders; the process
    /// shares it with its other lookups, so that a folder is read at most once.
    ProgramRuntime(LibraryLoader& loader, FolderListings& folders,
                   std::vector<std::filesystem::path> searchPath, std::vector<BuiltinProgram> builtins = {},
                   TraceSink trace = {});
    ~ProgramRuntime() override;
    ProgramRuntime(const ProgramRuntime&) = delete;
    ProgramRuntime& operator=(const ProgramRuntime&) = delete;

    /// The built-in programs; set after construction because they are made
    /// with a host that holds this run-time.
    void setBuiltins(std::vector<BuiltinProgram> builtins);
    /// The run-time that modules of another language need; set once, before
    /// the first load. Libraries that need none are opened as before.
    void setLanguageRuntime(LanguageRuntime* language) { language_ = language; }
    /// Replaces the call watch (empty: none).
    void watchCalls(CallWatch watch) { watch_ = std::move(watch); }

    /// What a call by name from inside a program of another language reaches
    /// (a COBOL CALL), by the same rules as call(): the entry to call
    /// directly, or no address for a built-in, which is called through call().
    struct EntryLookup {
        bool found = false;
        void* address = nullptr;
    };
    EntryLookup entryForCall(std::string_view name, std::string_view caller);
    /// Whether a program of this name is loaded now (an unload would end it).
    bool loaded(std::string_view name) const;
    /// The entry of the program loaded under this name; null when none is
    /// (or it is a built-in, which has no entry of its own).
    const void* loadedEntry(std::string_view name) const;

    /// Where a program or library name resolves, without calling anything:
    /// how it was found (as the trace says it), or why not and where it was
    /// looked for. A library found is loaded, as a start would load it; a
    /// program is not kept loaded, so that each name is told as a start
    /// would find it.
    struct Description {
        bool found = false;
        bool builtin = false;  ///< one of kvshell's own programs
        std::string where;
    };
    Description describe(std::string_view name);
    /// The file names a name is looked for under in each KV_PATH folder: a
    /// program's NAME.so; a library's name as given, then with ".so" for its
    /// extension (".dll" for both on Windows).
    static std::vector<std::string> fileNamesFor(std::string_view name);
    /// One of the built-in programs is called so (a site's file may replace it).
    bool isBuiltinName(std::string_view name) const;

    std::uintptr_t loadLibrary(std::string_view fileName) override;
    CallOutcome call(std::string_view name, BlockList blocks) override;
    void unload(std::string_view name) override;
    std::string searchedPlaces(std::string_view name) const override;
    void handBackScreens() override;
    void folderInUse(std::string_view name) override;
    void recordEnding(std::string_view traced, std::string_view how) override;
    void watchLaunches(LaunchWatch watch) override { launchWatch_ = std::move(watch); }

private:
    /// A library loaded by file name; it stays loaded until the run-time ends.
    struct Library {
        std::string fileName;
        std::shared_ptr<LoadedLibrary> handle;
        std::filesystem::path path;
        bool adopted = false;  ///< a language run-time's (a COBOL library)
    };
    /// A program found by name, and how it was found (for the trace).
    struct Resolved {
        std::shared_ptr<Program> program;
        std::string origin;
        /// Its own library when a language run-time adopted it.
        const LoadedLibrary* adopted = nullptr;
    };
    /// A program's shared object, searched for other names while anything
    /// holds it (step 3 of the order).
    struct Module {
        std::weak_ptr<LoadedLibrary> library;
        std::filesystem::path path;
        bool adopted = false;
    };
    /// A library just opened; `adopted` when a language run-time took it.
    struct Opened {
        std::shared_ptr<LoadedLibrary> library;
        std::string error;
        bool adopted = false;
    };

    Opened openModule(const std::filesystem::path& path);
    std::string kindOf(bool adopted) const;
    bool busy(const Resolved& program) const;
    void reset(const Resolved& program);
    void closeFinished();
    Library* findLibrary(std::string_view fileName);
    Library* openLibrary(std::string_view fileName, std::string& why);
    CallOutcome callLibrary(const std::string& fileName);
    CallOutcome callProgram(const std::string& name, BlockList blocks);
    /// Just before a launch: typed-ahead keys discarded, the launch watch told.
    void launching(const std::string& name);
    Resolved resolve(const std::string& name, std::string& why);
    Resolved fromLibraries(const std::string& symbol) const;
    Resolved fromModules(const std::string& symbol) const;
    Resolved fromSearchPath(const std::string& name, const std::string& symbol, std::string& why);
    Resolved fromBuiltins(const std::string& name);
    std::string folderList() const;
    std::string notFound(const std::string& why) const;
    /// Hands the trace the line that `line()` makes, made only when a trace is kept.
    template <typename Line>
    void trace(const Line& line) const {
        if (trace_) trace_(line());
    }

    LibraryLoader& loader_;
    std::vector<std::filesystem::path> searchPath_;
    std::vector<BuiltinProgram> builtins_;
    TraceSink trace_;
    CallWatch watch_;
    LaunchWatch launchWatch_;
    std::vector<Library> libraries_;  ///< in load order
    std::vector<Module> modules_;     ///< in load order
    FolderListings& listings_;        ///< the KV_PATH folders' names, kept between look-ups
    /// Shared objects and built-in instances by program name. Shared, so that
    /// an unload while the program runs (a nested cancel) ends it only when
    /// its call returns.
    std::map<std::string, Resolved, std::less<>> loaded_;
    /// Unloaded programs whose language run-time still runs one of their
    /// programs (a COBOL program that cancelled itself): closed once it ends.
    std::vector<Resolved> closing_;
    LanguageRuntime* language_ = nullptr;
    int depth_ = 0;  ///< calls under way: 1 inside the shell's own call
    /// Why a name was last not found, for the message that tells the user.
    std::map<std::string, std::string, std::less<>> whyNotFound_;
};

}  // namespace kv
