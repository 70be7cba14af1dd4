#include "host/runtime/program_runtime.hpp"

#include <optional>
#include <system_error>

#include "host/runtime/entry_call.hpp"
#include "host/system/console_modes.hpp"
#include "host/system/ending_facts.hpp"
#include "host/system/typed_input.hpp"
#include "host/lookup/folder_listings.hpp"
#include "host/system/platform.hpp"
#include "host/runtime/symbol_name.hpp"
#include "record/field.hpp"

namespace kv {

namespace fs = std::filesystem;

namespace {

/// Names arrive from blank-padded fields; trailing blanks are not part of them.
std::string trimmed(std::string_view name) { return std::string(withoutTrailingBlanks(name)); }

/// How the trace names a built-in program.
constexpr std::string_view kBuiltinOrigin = "built-in";

/// A name with an extension ("KVAL1.lbr") names a library, not a program.
bool namesLibrary(std::string_view name) { return name.find('.') != std::string_view::npos; }

// The result serves messages and also tells openLibrary whether two names mean one file. Where the
// system cannot make the path absolute, the path is used as given instead of throwing.
fs::path absolutePath(const fs::path& path) {
    std::error_code error;
    fs::path result = fs::absolute(path, error);
    return error ? path : result;
}

/// An entry of a shared object or of a library. For a shared object of its
/// own it holds the library, which closes when the last caller lets go.
class EntryProgram : public Program {
public:
    // `owned` is null for an entry of a library in libraries_, which stays open without this
    // share.
    EntryProgram(void* address, std::shared_ptr<LoadedLibrary> owned)
        : address_(address), owned_(std::move(owned)) {}
    int call(BlockList blocks) override { return callEntry(address_, blocks); }
    void* entryAddress() const override { return address_; }

private:
    void* address_;
    std::shared_ptr<LoadedLibrary> owned_;
};

/// A library that a language run-time adopted: the run-time lets go of its
/// programs before the library closes.
class AdoptedLibrary : public LoadedLibrary {
public:
    AdoptedLibrary(std::unique_ptr<LoadedLibrary> library, LanguageRuntime& language)
        : library_(std::move(library)), language_(language) {}
    // The body runs before library_ is destroyed, so the run-time can still reach the programs'
    // code while it lets go of them. This also happens when adopt has failed.
    ~AdoptedLibrary() override { language_.release(*this); }
    AdoptedLibrary(const AdoptedLibrary&) = delete;
    AdoptedLibrary& operator=(const AdoptedLibrary&) = delete;

    void* symbol(const std::string& name) const override { return library_->symbol(name); }
    bool contains(const void* address) const override { return library_->contains(address); }
    void* systemHandle() const override { return library_->systemHandle(); }

private:
    std::unique_ptr<LoadedLibrary> library_;
    LanguageRuntime& language_;
};

}  // namespace

// With ".so" as the platform's extension, "COUNTER  " gives COUNTER.so, "KVAL1.lbr" gives
// KVAL1.lbr and then KVAL1.so, and "KVAL1.so" gives just itself. The order matters: openLibrary
// tries the names from first to last.
std::vector<std::string> ProgramRuntime::fileNamesFor(std::string_view name) {
    const std::string text = trimmed(name);
    if (!namesLibrary(text)) return {text + std::string(platform::kProgramExtension)};
    std::vector<std::string> names{text};
    const std::string asSharedObject = fs::path(text).replace_extension(platform::kProgramExtension).string();
    if (asSharedObject != text) names.push_back(asSharedObject);
    return names;
}

// The loader and the listings are held by reference and must outlive this object.
ProgramRuntime::ProgramRuntime(LibraryLoader& loader, FolderListings& folders,
                               std::vector<fs::path> searchPath, std::vector<BuiltinProgram> builtins,
                               TraceSink trace)
    : loader_(loader),
      searchPath_(std::move(searchPath)),
      builtins_(std::move(builtins)),
      trace_(std::move(trace)),
      listings_(folders) {}

// Closing an adopted library calls into the language run-time, so that must still exist here.
ProgramRuntime::~ProgramRuntime() {
    // Programs first: no program may outlive the library its code lies in.
    loaded_.clear();
    closing_.clear();
    libraries_.clear();
}

// Instances already made stay in loaded_ and go on answering until they are unloaded.
void ProgramRuntime::setBuiltins(std::vector<BuiltinProgram> builtins) { builtins_ = std::move(builtins); }

std::string ProgramRuntime::notFound(const std::string& why) const {
    return "not found: " + why + " (searched " + folderList() + ")";
}

std::string ProgramRuntime::folderList() const {
    std::string list;
    for (const fs::path& folder : searchPath_)
        list += (list.empty() ? "" : ", ") + absolutePath(folder).string();
    return list.empty() ? "no folder (KV_PATH is empty)" : list;
}

ProgramRuntime::Library* ProgramRuntime::findLibrary(std::string_view fileName) {
    for (Library& library : libraries_)
        if (library.fileName == fileName) return &library;
    return nullptr;
}

ProgramRuntime::Library* ProgramRuntime::openLibrary(std::string_view fileName, std::string& why) {
    if (Library* known = findLibrary(fileName)) return known;
    for (const std::string& candidate : fileNamesFor(fileName)) {
        for (const fs::path& folder : searchPath_) {
            const auto file = listings_.findFile(folder, candidate);
            if (!file) continue;
            const fs::path path = absolutePath(*file);
            for (Library& library : libraries_)
                if (library.path == path) return &library;  // "batch.dll" and "batch.lbr" are one batch.so
            Opened opened = openModule(path);
            if (opened.library) {
                libraries_.push_back(
                    {std::string(fileName), std::move(opened.library), path, opened.adopted});
                return &libraries_.back();
            }
            why += (why.empty() ? "" : "; ") + path.string() + " cannot be opened: " + opened.error;
            break;  // the next file name, not the next folder: the first file found is the one meant
        }
    }
    if (why.empty()) {
        const std::vector<std::string> names = fileNamesFor(fileName);
        why = "no file " + names.front() + (names.size() > 1 ? " or " + names.back() : "");
    }
    return nullptr;
}

// The number is the address of the LoadedLibrary, or 0 on failure. It stays the same while this
// object lives, since growth of libraries_ moves the shared pointers and not what they point to,
// and two names for one file get the same number.
std::uintptr_t ProgramRuntime::loadLibrary(std::string_view fileName) {
    const std::string name = trimmed(fileName);
    std::string why;
    const Library* library = openLibrary(name, why);
    trace([&] {
        return "load " + name + ": " +
               (library ? "library " + library->path.string() + kindOf(library->adopted) : notFound(why));
    });
    return library ? reinterpret_cast<std::uintptr_t>(library->handle.get()) : 0;
}

ProgramRuntime::Opened ProgramRuntime::openModule(const fs::path& path) {
    OpenResult opened = loader_.open(path);
    if (!opened.library) return {nullptr, std::move(opened.error), false};
    if (language_ == nullptr || !language_->needs(*opened.library))
        return {std::move(opened.library), {}, false};
    auto adopted = std::make_shared<AdoptedLibrary>(std::move(opened.library), *language_);
    const RuntimeStart start = language_->adopt(*adopted, path);
    if (!start.ok) return {nullptr, "it is a " + std::string(language_->kind()) + ", and " + start.note};
    if (!start.note.empty()) trace([&] { return "start " + start.note; });
    return {std::move(adopted), {}, true};
}

// `adopted` is true only for a library that openModule gave to language_, so the pointer is not
// null when it is used.
std::string ProgramRuntime::kindOf(bool adopted) const {
    return adopted ? ", " + std::string(language_->kind()) : "";
}

bool ProgramRuntime::busy(const Resolved& program) const {
    return program.adopted != nullptr &&
           language_->running(*program.adopted, program.program->entryAddress());
}

void ProgramRuntime::reset(const Resolved& program) {
    if (program.adopted != nullptr) language_->reset(*program.adopted, program.program->entryAddress());
}

// Each ended program is reset while its entry still holds the library open; erasing the entry then
// drops that share. Those still running wait for the next call, unload or entryForCall.
void ProgramRuntime::closeFinished() {
    std::erase_if(closing_, [this](const Resolved& program) {
        if (busy(program)) return false;
        reset(program);
        return true;
    });
}

CallOutcome ProgramRuntime::call(std::string_view name, BlockList blocks) {
    // Done before the name is resolved: an ended program left in closing_ would keep its module
    // open, and fromModules could find it with its old state.
    closeFinished();
    const std::string program = trimmed(name);
    // callEntry has a caller for 0 to 16 blocks and its lookup throws beyond that, so 17 are
    // refused here, whatever kind of name it is.
    if (blocks.size() > kMaxEntryBlocks) {
        trace([&] {
            return "call " + program + ": not called: " + std::to_string(blocks.size()) +
                   " blocks, at most " + std::to_string(kMaxEntryBlocks);
        });
        return {};
    }
    return namesLibrary(program) ? callLibrary(program) : callProgram(program, blocks);
}

// Loading is the whole effect: no entry is called, and 0 is reported as the return value.
CallOutcome ProgramRuntime::callLibrary(const std::string& fileName) {
    std::string why;
    const Library* library = openLibrary(fileName, why);
    if (!library) {
        whyNotFound_[fileName] = why;
        trace([&] { return "call " + fileName + ": " + notFound(why); });
        return {};
    }
    trace([&] {
        return "call " + fileName + ": library " + library->path.string() + kindOf(library->adopted) +
               ": returned 0";
    });
    return {true, 0};
}

CallOutcome ProgramRuntime::callProgram(const std::string& name, BlockList blocks) {
    std::string why;
    // A copy: the program stays loaded for this call even if it is unloaded meanwhile.
    const Resolved resolved = resolve(name, why);
    if (!resolved.program) {
        whyNotFound_[name] = why;
        trace([&] { return "call " + name + ": " + notFound(why); });
        return {};
    }
    // A launch (a call from the shell, not from a program) leaves the
    // console's modes as it found them, after its screens are handed back.
    const bool builtin = resolved.origin == kBuiltinOrigin;
    std::optional<LaunchConsoleModes> launchModes;
    if (depth_ == 0) {
        if (!builtin) launching(name);
        launchModes.emplace();
    }
    if (watch_) watch_(name, builtin);
    // Said before it runs: a crash, a hang or a kill leaves its name as the trace's last line.
    trace([&] { return "call " + name + ": started"; });
    const std::string outer = runningProgram();
    keepRunningProgram(name);  // for a crash's or an interruption's line
    ++depth_;
    const int value = resolved.program->call(blocks);
    --depth_;
    keepRunningProgram(outer);
    trace([&] { return "call " + name + ": " + resolved.origin + ": returned " + std::to_string(value); });
    if (depth_ == 0 && language_ != nullptr) language_->handBackScreen();
    return {true, value};
}

void ProgramRuntime::launching(const std::string& name) {
    // What was typed before this launch (while the last program ran, or at a
    // finished program's console) is no answer to this program's prompts.
    // Discarded before the console is brought to the clerk: what is typed
    // once it is there is this program's.
    discardTypedInput();
    if (launchWatch_) launchWatch_(name);
}

// `why` must come in empty, because its being empty is what lets the search go on to the
// built-ins.
ProgramRuntime::Resolved ProgramRuntime::resolve(const std::string& name, std::string& why) {
    if (name.empty()) {
        why = "the name is blank";
        return {};
    }
    const std::string symbol = entrySymbol(name);
    // Asked before loaded_, so a library loaded later takes over a name that a program already
    // holds. Such hits are not stored in loaded_, and an unload of the name then finds nothing to
    // end.
    if (Resolved entry = fromLibraries(symbol); entry.program) return entry;
    if (auto known = loaded_.find(name); known != loaded_.end()) return known->second;
    Resolved found = fromModules(symbol);
    if (!found.program) found = fromSearchPath(name, symbol, why);
    // A reason set by now means that a file of this name was found but failed, and a built-in must
    // not hide that.
    if (!found.program && why.empty()) found = fromBuiltins(name);
    if (found.program) {
        // A hit from another program's module is stored too. If B is an entry in A's shared
        // object, B's share keeps that object open after A is unloaded.
        loaded_[name] = found;
    } else if (why.empty()) {
        why = "no entry " + symbol + " in a loaded library or module, no file " + name +
              std::string(platform::kProgramExtension) + ", no built-in program of that name";
    }
    return found;
}

ProgramRuntime::Resolved ProgramRuntime::fromLibraries(const std::string& symbol) const {
    for (const Library& library : libraries_) {
        if (void* address = library.handle->symbol(symbol))
            return {std::make_shared<EntryProgram>(address, nullptr),
                    "entry " + symbol + " of library " + library.path.string() + kindOf(library.adopted)};
    }
    return {};
}

ProgramRuntime::Resolved ProgramRuntime::fromModules(const std::string& symbol) const {
    for (const Module& module : modules_) {
        std::shared_ptr<LoadedLibrary> library = module.library.lock();
        if (!library) continue;
        // Only what the module itself defines: the C library under every
        // module must not answer for a program named "remove" or "time".
        if (void* address = library->symbol(symbol); address != nullptr && library->contains(address)) {
            const LoadedLibrary* adopted = module.adopted ? library.get() : nullptr;
            return {std::make_shared<EntryProgram>(address, std::move(library)),
                    "entry " + symbol + " of module " + module.path.string() + kindOf(module.adopted),
                    adopted};
        }
    }
    return {};
}

ProgramRuntime::Resolved ProgramRuntime::fromSearchPath(const std::string& name, const std::string& symbol,
                                                        std::string& why) {
    const std::string fileName = fileNamesFor(name).front();
    for (const fs::path& folder : searchPath_) {
        const auto file = listings_.findFile(folder, fileName);
        if (!file) continue;
        // The first file found is the program meant: a fault in it is reported, not searched past.
        const fs::path path = absolutePath(*file);
        Opened opened = openModule(path);
        if (!opened.library) {
            why = path.string() + " cannot be opened: " + opened.error;
            return {};
        }
        void* address = opened.library->symbol(symbol);
        if (address == nullptr) {
            why = path.string() + " has no entry " + symbol;
            return {};
        }
        const LoadedLibrary* adopted = opened.adopted ? opened.library.get() : nullptr;
        std::erase_if(modules_, [](const Module& module) { return module.library.expired(); });
        modules_.push_back({opened.library, path, opened.adopted});
        return {std::make_shared<EntryProgram>(address, std::move(opened.library)),
                std::string(platform::kProgramFileKind) + " " + path.string() + ", entry " + symbol +
                    kindOf(opened.adopted),
                adopted};
    }
    return {};
}

ProgramRuntime::Resolved ProgramRuntime::fromBuiltins(const std::string& name) {
    for (const BuiltinProgram& builtin : builtins_) {
        if (builtin.name == name) {
            std::shared_ptr<Program> program = builtin.make();
            // A maker that returns null is passed over, and a later built-in of the same name may
            // still answer.
            if (program) return {std::move(program), std::string(kBuiltinOrigin)};
        }
    }
    return {};
}

void ProgramRuntime::unload(std::string_view name) {
    closeFinished();
    const std::string program = trimmed(name);
    const auto known = loaded_.find(program);
    // Nothing to unload, nothing to trace: the shell unloads by name after
    // every call, found or not, and readcfg once more at its end.
    if (known == loaded_.end()) return;
    // A program of a language run-time may run without a call of ours on the
    // stack (one COBOL program called another directly): kept until it ends,
    // then reset. One that is not running is reset now (its shared object
    // stays open while another name still holds it).
    const bool runningHere = known->second.program.use_count() > 1;
    const bool runningThere = busy(known->second);
    trace([&] {
        return "unload " + program + ": " + known->second.origin + " ended" +
               (runningHere || runningThere ? " when its running call returns" : "");
    });
    if (runningThere)
        closing_.push_back(std::move(known->second));
    else if (!runningHere)
        reset(known->second);
    loaded_.erase(known);
}

// False for an entry of a loaded library, even though a call would reach it, because resolve does
// not store those.
bool ProgramRuntime::loaded(std::string_view name) const { return loaded_.contains(trimmed(name)); }

const void* ProgramRuntime::loadedEntry(std::string_view name) const {
    const auto known = loaded_.find(trimmed(name));
    return known != loaded_.end() ? known->second.program->entryAddress() : nullptr;
}

// Compares names only: no instance is made, and a file that would answer first is not looked for.
bool ProgramRuntime::isBuiltinName(std::string_view name) const {
    const std::string program = trimmed(name);
    for (const BuiltinProgram& builtin : builtins_)
        if (builtin.name == program) return true;
    return false;
}

ProgramRuntime::Description ProgramRuntime::describe(std::string_view name) {
    const std::string program = trimmed(name);
    std::string why;
    if (namesLibrary(program)) {
        const Library* library = openLibrary(program, why);
        if (!library) return {false, false, notFound(why)};
        return {true, false, "library " + library->path.string() + kindOf(library->adopted)};
    }
    const bool wasLoaded = loaded_.contains(program);
    // The local copy keeps the program alive through the erase below, so its origin and result can
    // still be read; the shared object can close on return.
    const Resolved resolved = resolve(program, why);
    // Let go of what was loaded only to answer: a shared object kept open
    // would answer for the names described after it.
    if (!wasLoaded) loaded_.erase(program);
    if (!resolved.program) return {false, false, notFound(why)};
    return {true, resolved.origin == kBuiltinOrigin, resolved.origin};
}

ProgramRuntime::EntryLookup ProgramRuntime::entryForCall(std::string_view name, std::string_view caller) {
    closeFinished();
    const std::string program = trimmed(name);
    std::string why;
    // A library name is not opened here. It leaves `why` empty, so no reason is stored for it and
    // the trace gives its own.
    const Resolved resolved = namesLibrary(program) ? Resolved{} : resolve(program, why);
    if (!resolved.program) {
        if (!why.empty()) whyNotFound_[program] = why;
        trace([&] {
            return "resolve " + program + " for " + std::string(caller) + ": " +
                   notFound(why.empty() ? "a library name is not a program" : why);
        });
        return {};
    }
    trace([&] { return "resolve " + program + " for " + std::string(caller) + ": " + resolved.origin; });
    // The address stays usable after `resolved` goes, because loaded_ or libraries_ still holds
    // the code; for a program in loaded_ that lasts until its unload. A built-in gives found with
    // a null address.
    return {true, resolved.program->entryAddress()};
}

void ProgramRuntime::handBackScreens() {
    if (language_ != nullptr) language_->handBackScreen();
}

void ProgramRuntime::folderInUse(std::string_view name) { keepFolderInUse(trimmed(name)); }

void ProgramRuntime::recordEnding(std::string_view traced, std::string_view how) {
    trace([&] { return std::string(traced); });
    noteEnding(how);
}

// The reason in brackets appears only if a call or an entry lookup of this name has failed;
// loadLibrary and describe store none.
std::string ProgramRuntime::searchedPlaces(std::string_view name) const {
    const std::string program = trimmed(name);
    const auto why = whyNotFound_.find(program);
    return folderList() + (why != whyNotFound_.end() ? " (" + why->second + ")" : "");
}

}  // namespace kv
