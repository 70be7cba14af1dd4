#include "host/runtime/program_runtime.hpp"

#include "host/runtime/entry_call.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>

#include "support/temporary_folder.hpp"
#include "host/paths/ascii_case.hpp"
#include "support/system_traits.hpp"

namespace kv {
namespace {

using support::programFile;

/// How a library named with another extension ("module5.dll") is also looked for.
std::string orProgramFile(std::string_view libraryName) {
    // Cuts at the first dot, so "module5.dll" becomes "module5" and then, where programs end in
    // .so, " or module5.so". The result is empty when both names are the same, since the message
    // then names one file only.
    const std::string asProgram = programFile(libraryName.substr(0, libraryName.find('.')));
    return asProgram == libraryName ? "" : " or " + asProgram;
}

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each entry returns its own number, so the value of a call's outcome tells which table was used.
int fromLibrary(void*) { return 1; }
int fromSharedObject(void*) { return 2; }
// Has no parameter, for the call without blocks. It also fills the cob_init symbol, which
// FakeLanguage only looks up.
int withoutBlocks() { return 9; }
int fromModule(void*) { return 5; }

// Symbol tables hold void*, as dlsym gives them. C++ supports this cast from a function pointer
// only conditionally; POSIX and Windows systems do.
void* address(int (*entry)(void*)) { return reinterpret_cast<void*>(entry); }

/// Libraries by file name, each a table of symbols; counts what is open.
/// A lookup in any of them also reaches the symbols of `dependency`, as a
/// lookup in a shared object reaches the C library it depends on.
class FakeLoader : public LibraryLoader {
public:
    using Symbols = std::map<std::string, void*>;
    std::map<std::string, Symbols> libraries;
    Symbols dependency;
    // The number of Library objects alive, so it falls only when the run-time lets go of one.
    int open_ = 0;
    // Table keys in the order of opening, repeats included and failures left out: a name that
    // stands here twice was closed and opened again, or not shared.
    std::vector<std::string> opened;

    OpenResult open(const fs::path& path) override {
        EXPECT_TRUE(path.is_absolute()) << path;
        const std::string name = path.filename().string();
        // Where the file system ignores letter case, so does the file's name.
        const auto found = std::find_if(libraries.begin(), libraries.end(), [&name](const auto& library) {
            return support::foldersTellCaseApart() ? library.first == name
                                                   : equalIgnoringCase(library.first, name);
        });
        if (found == libraries.end()) return {nullptr, "not a shared object"};
        opened.push_back(found->first);
        return {std::make_unique<Library>(found->second, dependency, open_), {}};
    }

private:
    class Library : public LoadedLibrary {
    public:
        // The symbols are a copy, but the dependency and the count are references into the
        // FakeLoader, which must therefore outlive every library it hands out.
        Library(Symbols symbols, const Symbols& dependency, int& open)
            : symbols_(std::move(symbols)), dependency_(dependency), open_(open) {
            ++open_;
        }
        ~Library() override { --open_; }
        // Falls back on the dependency, so an address found here does not prove that this library
        // defines the name; contains() settles that.
        void* symbol(const std::string& name) const override {
            if (void* own = find(symbols_, name)) return own;
            return find(dependency_, name);
        }
        // Looks at the library's own table only, so an address that symbol() took from the
        // dependency gives false.
        bool contains(const void* address) const override {
            return std::any_of(symbols_.begin(), symbols_.end(),
                               [address](const auto& symbol) { return symbol.second == address; });
        }

    private:
        static void* find(const Symbols& symbols, const std::string& name) {
            const auto found = symbols.find(name);
            return found == symbols.end() ? nullptr : found->second;
        }

        Symbols symbols_;
        const Symbols& dependency_;
        int& open_;
    };
};

/// A built-in that counts its calls; an unload makes a new one.
class Counter : public Program {
public:
    // The first call gives 1, so a 1 after a higher count shows that a new object was made.
    int call(BlockList) override { return ++count_; }

private:
    int count_ = 0;
};

/// A language run-time for the libraries that define cob_init: notes the
/// programs it resets and the libraries it releases.
class FakeLanguage : public LanguageRuntime {
public:
    // Entry addresses in the order of their resets, repeats included.
    std::vector<const void*> resets;
    int releases = 0;

    std::string_view kind() const override { return "COBOL module"; }
    bool needs(const LoadedLibrary& library) const override { return library.symbol("cob_init") != nullptr; }
    RuntimeStart adopt(const LoadedLibrary&, const std::filesystem::path&) override { return {}; }
    bool running(const LoadedLibrary&, const void*) const override { return false; }
    void reset(const LoadedLibrary&, const void* entry) override { resets.push_back(entry); }
    void release(const LoadedLibrary&) override { ++releases; }
    void handBackScreen() override {}
};

class ProgramRuntimeTest : public ::testing::Test {
protected:
    /// An empty KV_PATH folder in place of the last one.
    void freshFolder() {
        // The new folder is made before the old one is destroyed. A run-time made earlier still
        // has the old path, so runtime() has to follow.
        temp_ = std::make_unique<support::TemporaryFolder>();
        folder_ = temp_->path();
    }

    /// A file in the KV_PATH folder, and what the loader finds in it.
    void place(const std::string& fileName, FakeLoader::Symbols symbols) {
        std::ofstream(folder_ / fileName) << "x";
        loader_.libraries[fileName] = std::move(symbols);
    }
    ProgramRuntime& runtime(std::vector<BuiltinProgram> builtins = {}) {
        runtime_ = std::make_unique<ProgramRuntime>(
            loader_, folders_, std::vector<fs::path>{folder_}, std::move(builtins),
            [this](const std::string& line) { trace_.push_back(line); });
        return *runtime_;
    }
    CallOutcome callWithOneBlock(std::string_view name) {
        char block[4] = {};
        void* blocks[] = {block};
        return runtime_->call(name, blocks);
    }
    static BuiltinProgram returning(std::string_view name, int value) {
        return {name,
                [value] { return std::make_unique<FunctionProgram>([value](BlockList) { return value; }); }};
    }

    // Stands before folder_, whose initializer reads the path from it.
    std::unique_ptr<support::TemporaryFolder> temp_ = std::make_unique<support::TemporaryFolder>();
    fs::path folder_ = temp_->path();
    // Declared before runtime_ and so destroyed after it: libraries closed by the run-time's end
    // still find the count they lower.
    FakeLoader loader_;
    FolderListings folders_;
    std::unique_ptr<ProgramRuntime> runtime_;
    std::vector<std::string> trace_;
};

TEST_F(ProgramRuntimeTest, LibraryEntryBeatsSharedObjectBeatsBuiltin) {
    struct Row {
        bool library, sharedObject, builtin;
        CallOutcome expected;
    };
    // Each row takes away the winner of the row before: 1 from the library, then 2 from the shared
    // object, then 3 from the built-in, then nothing found.
    const Row table[] = {
        {true, true, true, {true, 1}},
        {false, true, true, {true, 2}},
        {false, false, true, {true, 3}},
        {false, false, false, {false, 0}},
    };
    for (const Row& row : table) {
        freshFolder();
        loader_.libraries.clear();
        // One program name takes three spellings here: the symbol PAY__CALC, the file pay-calc and
        // the built-in PAY-CALC.
        if (row.library) place(programFile("KVAL1"), {{"PAY__CALC", address(fromLibrary)}});
        if (row.sharedObject) place(programFile("pay-calc"), {{"PAY__CALC", address(fromSharedObject)}});
        std::vector<BuiltinProgram> builtins;
        if (row.builtin) builtins.push_back(returning("PAY-CALC", 3));
        runtime(std::move(builtins));
        if (row.library) {
            // The entries of a library count only once it has been called by its own name.
            ASSERT_TRUE(runtime_->call("KVAL1.lbr", {}).found);
        }
        const CallOutcome outcome = callWithOneBlock("PAY-CALC");
        EXPECT_EQ(outcome.found, row.expected.found) << row.expected.value;
        EXPECT_EQ(outcome.value, row.expected.value);
    }
}

TEST_F(ProgramRuntimeTest, SharedObjectWithoutTheEntryIsNotFoundAndHidesNothingBehindIt) {
    place(programFile("errnote"), {{"other", address(fromSharedObject)}});
    runtime({returning("errnote", 3)});
    // The built-in of the same name would return 3, but a file that is there without its entry
    // ends the search.
    EXPECT_FALSE(callWithOneBlock("errnote").found);
    const std::string why = (folder_ / programFile("errnote")).string() + " has no entry errnote";
    EXPECT_THAT(runtime_->searchedPlaces("errnote"), HasSubstr(why));
    EXPECT_THAT(trace_.back(), HasSubstr("call errnote: not found: " + why));
}

TEST_F(ProgramRuntimeTest, UnloadResetsABuiltinAndIsHarmlessWhenNotLoaded) {
    runtime({{"readcfg", [] { return std::make_unique<Counter>(); }}});
    // Nothing is loaded yet, so this must neither fail nor disturb the count that starts below.
    runtime_->unload("readcfg");
    EXPECT_EQ(callWithOneBlock("readcfg").value, 1);
    EXPECT_EQ(callWithOneBlock("readcfg").value, 2);
    runtime_->unload("readcfg");
    runtime_->unload("readcfg");
    EXPECT_EQ(callWithOneBlock("readcfg").value, 1);
}

TEST_F(ProgramRuntimeTest, UnloadClosesAProgramsOwnSharedObjectButNoLibrary) {
    place(programFile("KVAL1"), {{"payslip", address(fromLibrary)}});
    place(programFile("signon"), {{"signon", address(fromSharedObject)}});
    runtime();
    ASSERT_TRUE(runtime_->call("KVAL1.lbr", {}).found);
    EXPECT_EQ(callWithOneBlock("signon").value, 2);
    EXPECT_EQ(callWithOneBlock("payslip").value, 1);
    EXPECT_EQ(loader_.open_, 2);
    runtime_->unload("signon");
    runtime_->unload("payslip");
    EXPECT_EQ(loader_.open_, 1);
    EXPECT_EQ(callWithOneBlock("signon").value, 2);
    EXPECT_EQ(loader_.opened,
              (std::vector<std::string>{programFile("KVAL1"), programFile("signon"), programFile("signon")}));
}

TEST_F(ProgramRuntimeTest, AProgramUnloadedWhileItRunsEndsWhenItsCallReturns) {
    struct Canceller : Program {
        ProgramRuntime* runtime = nullptr;
        int state = 41;
        int call(BlockList) override {
            runtime->unload("canceller");  // a nested cancel of the running program
            return ++state;                // still alive: ASan would see a freed object here
        }
    };
    ProgramRuntime* self = nullptr;
    runtime({{"canceller", [&self] {
                  auto program = std::make_unique<Canceller>();
                  program->runtime = self;
                  return program;
              }}});
    self = runtime_.get();
    EXPECT_EQ(callWithOneBlock("canceller").value, 42);
    EXPECT_EQ(callWithOneBlock("canceller").value, 42);  // made afresh
    EXPECT_THAT(trace_, ::testing::Contains(HasSubstr("ended when its running call returns")));
}

TEST_F(ProgramRuntimeTest, LibrariesAreFoundByFileNameOrAsSharedObjects) {
    place(programFile("module1"), {});
    place("batch.dll", {});
    place(programFile("batch"), {});  // the same file on Windows
    runtime();
    const std::uintptr_t module1 = runtime_->loadLibrary("module1.dll");
    EXPECT_NE(module1, 0u);
    EXPECT_EQ(runtime_->loadLibrary("module1.dll"), module1);
    EXPECT_NE(runtime_->loadLibrary("BATCH.DLL"), 0u);
    EXPECT_EQ(runtime_->loadLibrary("local.dll"), 0u);
    EXPECT_EQ(loader_.opened, (std::vector<std::string>{programFile("module1"), "batch.dll"}));

    EXPECT_EQ(runtime_->call("module1.lbr", {}).found, true);  // the same module1 file, not opened again
    EXPECT_EQ(loader_.opened.size(), 2u);
    const CallOutcome missing = runtime_->call("KVAL2.lbr", {});
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(runtime_->searchedPlaces("KVAL2.lbr"),
              folder_.string() + " (no file KVAL2.lbr or " + programFile("KVAL2") + ")");
}

TEST_F(ProgramRuntimeTest, BlocksArePassedOneByOneAndNoneMeansNoParameter) {
    place(programFile("nothing"), {{"nothing", reinterpret_cast<void*>(withoutBlocks)}});
    runtime();
    // An empty list must choose the call without arguments, since withoutBlocks takes none.
    EXPECT_EQ(runtime_->call("nothing", {}).value, 9);
    // One block over the limit: the call is refused and counts as not found, instead of passing a
    // shortened list.
    std::vector<void*> tooMany(kMaxEntryBlocks + 1, nullptr);
    EXPECT_FALSE(runtime_->call("nothing", tooMany).found);
}

TEST_F(ProgramRuntimeTest, TracesEveryCallLoadAndUnload) {
    place(programFile("signon"), {{"signon", address(fromSharedObject)}});
    runtime({returning("errnote", 0)});
    runtime_->loadLibrary("module5.dll");
    callWithOneBlock("signon  ");  // trailing blanks of a field are not part of the name
    callWithOneBlock("errnote");
    callWithOneBlock("hrsub");
    runtime_->unload("signon");
    runtime_->unload("hrsub");  // never loaded: the shell unloads by name all the same, untraced
    runtime_->unload("readcfg");
    const std::string so = (folder_ / programFile("signon")).string();
    EXPECT_EQ(trace_,
              (std::vector<std::string>{
                  "load module5.dll: not found: no file module5.dll" + orProgramFile("module5.dll") +
                      " (searched " + folder_.string() + ")",
                  "call signon: started",
                  "call signon: " + support::programFileKind() + " " + so + ", entry signon: returned 2",
                  "call errnote: started",
                  "call errnote: built-in: returned 0",
                  "call hrsub: not found: no entry hrsub in a loaded library or module, no file " +
                      programFile("hrsub") +
                      ", no built-in program "
                      "of that name (searched " +
                      folder_.string() + ")",
                  "unload signon: " + support::programFileKind() + " " + so + ", entry signon ended",
              }));
}

TEST_F(ProgramRuntimeTest, TheCallWatchIsToldBeforeEachCallWhetherABuiltInRuns) {
    place(programFile("KVAL1"), {{"PAY__CALC", address(fromLibrary)}});
    place(programFile("dsgrun"), {{"dsgrun", address(fromSharedObject)}});
    runtime({returning("errnote", 0), returning("dsgrun", 0)});
    std::vector<std::string> told;
    runtime_->watchCalls([&](std::string_view name, bool builtin) {
        // Before the call: the program has not run yet, so neither its start's line nor its return's is
        // there.
        told.push_back(std::string(name) + (builtin ? " built-in" : " not built-in") + " after " +
                       std::to_string(trace_.size()) + " lines");
    });
    ASSERT_TRUE(runtime_->call("KVAL1.lbr", {}).found);  // a library: no program runs
    callWithOneBlock("errnote ");
    callWithOneBlock("dsgrun");  // a site's file in place of the built-in
    callWithOneBlock("PAY-CALC");
    callWithOneBlock("hrsub");  // not found: nothing runs
    EXPECT_EQ(told,
              (std::vector<std::string>{"errnote built-in after 1 lines", "dsgrun not built-in after 3 lines",
                                        "PAY-CALC not built-in after 5 lines"}));
}

TEST_F(ProgramRuntimeTest, AnEntryOfALoadedModuleIsFoundBeforeAFileAndKeepsTheModuleOpen) {
    place(programFile("menu"), {{"menu", address(fromSharedObject)},
                                {"part", address(fromModule)},
                                {"cob_init", reinterpret_cast<void*>(withoutBlocks)}});
    place(programFile("part"), {{"part", address(fromLibrary)}});
    FakeLanguage language;
    runtime().setLanguageRuntime(&language);
    EXPECT_EQ(callWithOneBlock("menu").value, 2);
    EXPECT_EQ(callWithOneBlock("part").value, 5);  // menu's own entry, not the file part.so
    const std::string menu = (folder_ / programFile("menu")).string();
    EXPECT_EQ(trace_.back(), "call part: entry part of module " + menu + ", COBOL module: returned 5");
    EXPECT_EQ(loader_.opened, (std::vector<std::string>{programFile("menu")}));

    // Each unload resets its program; the module closes with the last name that holds it.
    runtime_->unload("menu");
    EXPECT_EQ(loader_.open_, 1);
    EXPECT_EQ(callWithOneBlock("menu").value, 2);  // found again in the module still open
    EXPECT_EQ(trace_.back(), "call menu: entry menu of module " + menu + ", COBOL module: returned 2");
    runtime_->unload("menu");
    runtime_->unload("part");
    EXPECT_EQ(loader_.open_, 0);
    EXPECT_EQ(language.resets, (std::vector<const void*>{address(fromSharedObject), address(fromSharedObject),
                                                         address(fromModule)}));
    EXPECT_EQ(language.releases, 1);
    EXPECT_EQ(callWithOneBlock("part").value, 1);  // no module holds it now: its own file
}

TEST_F(ProgramRuntimeTest, ASymbolOfWhatAModuleDependsOnIsNoEntryOfIt) {
    // The C library has a function called remove, so a lookup in menu finds that name although
    // menu does not define it. Taking it would give 1; the program's own file gives 5.
    loader_.dependency = {{"remove", address(fromLibrary)}};
    place(programFile("menu"), {{"menu", address(fromSharedObject)}});
    place(programFile("remove"), {{"remove", address(fromModule)}});
    runtime();
    ASSERT_TRUE(callWithOneBlock("menu").found);
    EXPECT_EQ(callWithOneBlock("remove").value, 5);
}

TEST_F(ProgramRuntimeTest, ALibraryEntryComesBeforeAnEntryOfALoadedModule) {
    place(programFile("KVAL1"), {{"part", address(fromLibrary)}});
    place(programFile("menu"), {{"menu", address(fromSharedObject)}, {"part", address(fromModule)}});
    runtime();
    // menu is loaded before KVAL1, so the 1 below comes from the rank of libraries and not from
    // the order of loading.
    ASSERT_TRUE(callWithOneBlock("menu").found);
    ASSERT_TRUE(runtime_->call("KVAL1.lbr", {}).found);
    EXPECT_EQ(callWithOneBlock("part").value, 1);
}

TEST_F(ProgramRuntimeTest, DescribingANameKeepsNothingLoadedThatWouldAnswerForTheNext) {
    place(programFile("menu"), {{"menu", address(fromSharedObject)}, {"part", address(fromModule)}});
    place(programFile("part"), {{"part", address(fromLibrary)}});
    runtime();
    EXPECT_EQ(runtime_->describe("menu").where,
              support::programFileKind() + " " + (folder_ / programFile("menu")).string() + ", entry menu");
    EXPECT_EQ(loader_.open_, 0);
    EXPECT_EQ(runtime_->describe("part").where,
              support::programFileKind() + " " + (folder_ / programFile("part")).string() + ", entry part");
    EXPECT_FALSE(runtime_->loaded("part"));
}

}  // namespace
}  // namespace kv
