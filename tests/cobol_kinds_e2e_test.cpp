// Kinds of COBOL program (tests/programs/kinds, one folder each) run two
// ways: directly, as cobc -x (scripts/cobc-windows -x) made them, with the
// COBOL run-time finding the modules beside them; and launched by the real
// kvshell as the personnel program hrsub, its folder being KV_PATH. Both
// ways print the same and end with the same exit code, on Linux and on
// Windows; the trace tells where kvshell found each name. The last rows are
// the run-time's own work, which must be as good on Windows as on Linux:
// 64-bit arithmetic, INDEXED files, SORT work files and XML.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "host/system/platform.hpp"
#include "support/process_runner.hpp"
#include "support/system_traits.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kKinds = fs::path(KV_TEST_PROGRAMS_DIR) / "kinds";

struct ProgramKind {
    const char* folder;
    int exitCode;
    const char* output;  ///< FOLDER stands for the kind's folder, links resolved
    const char* errors;  ///< part of what both runs write to standard error
    const char* traced;  ///< part of kvshell's trace; FOLDER stands for the kind's folder
};

const ProgramKind kProgramKinds[] = {
    {"programs", 3,
     "hrsub: start\nhrpart: call 1 from hrsub  \nhrpart: call 2 from sibling\nhrpart: call 3 from hrsub  \n"
     "hrpart: call 1 from hrsub  \n",
     "", "unload hrpart: entry hrpart of module FOLDER/hrsub.so, COBOL module ended\n"},
    {"entry", 4, "modul: the program\nmodul: the entry modulpart\nhrsub: +000000004\n", "",
     "resolve modulpart for a COBOL program: entry modulpart of module FOLDER/modul.so, COBOL module"},
    {"nested", 0, "hrsub\ninner of hrsub\nouter\ninner of outer\n", "",
     "resolve outer for a COBOL program: entry outer of module FOLDER/hrsub.so"},
    {"function", 0, "hrsub: twice 21 is 0042\n", "",
     "resolve TWICE for a COBOL program: entry TWICE of module FOLDER/hrsub.so"},
    {"errorproc", 1, "hrsub: calling nowhere\nerrproc: EC-PROGRAM-NOT-FOUND           \n", "nowhere",
     "resolve errproc for a COBOL program: entry errproc of module FOLDER/hrsub.so"},
    {"callback", 15, "hrback: CALLBACK\nhrsub: cback returned +000000015\n", "",
     "resolve hrback for a COBOL program: entry hrback of module FOLDER/hrsub.so"},
    {"bundle", 0, "bunda\nbundb\n", "",
     "resolve bundb for a COBOL program: entry bundb of module FOLDER/bunda.so"},
    {"cancel-self", 1, "hrsub: cancelling hrsub\n", "attempt to CANCEL active program",
     "start COBOL run-time"},
    {"cancel-caller", 1, "canceller: cancelling hrsub\n", "attempt to CANCEL active program",
     "resolve canceller for a COBOL program: shared object FOLDER/canceller.so"},
    {"cancel-field", 0, "counted: call 1\ncounted: call 2\ncounted: call 1\n", "",
     "unload counted: shared object FOLDER/counted.so"},
    {"module-path", 0, "modpath: FOLDER/modpath.so\nid: modpath, caller: hrsub\n", "",
     "resolve modpath for a COBOL program: shared object FOLDER/modpath.so"},
    {"leading-blanks", 0, "blanksub: called\n",
     "libcob: warning: '  blanksub' literal includes leading spaces which are omitted\n",
     "resolve blanksub for a COBOL program: shared object FOLDER/blanksub.so"},
    {"arithmetic64", 0,
     "mod: 000000000\nmod: 000000003851021000\nquotient: +09223372036854775807\n"
     "quotient: -03000000000000000000\n",
     "", "start COBOL run-time"},
    {"indexed", 0,
     "open output: 00\nwritten: 00\nread 0009: 23\nread 0002: 00 Baker   \nrewrite: 00\nstart 0002: 00\n"
     "next: 0002 Brown   \nnext: 0003 Carter  \nnext: 10\n",
     "", "start COBOL run-time"},
    {"sort-work", 0, "returned: 005000, out of order: 000000\nlast key: 005000\n", "",
     "start COBOL run-time"},
    {"xml", 0, "<EMPLOYEE><EMP-ID>42</EMP-ID><EMP-NAME>Adams</EMP-NAME></EMPLOYEE>\n", "",
     "start COBOL run-time"},
};

/// Names the row in the test's output.
void PrintTo(const ProgramKind& kind, std::ostream* out) { *out << kind.folder; }

void replaceAll(std::string& text, std::string_view mark, const std::string& by) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
}

/// The table's text as it reads here: FOLDER/ the folder, .so the
/// extension of a module (.dll on Windows).
std::string withFolder(std::string text, const fs::path& folder) {
    replaceAll(text, "FOLDER/", (folder / "").string());
    replaceAll(text, ".so", support::programFile(""));
    replaceAll(text, "shared object ", support::programFileKind() + " ");
    return text;
}

/// A run's text with the system's line ends (CR LF on Windows) as LF.
std::string unixLineEnds(std::string text) {
    std::erase(text, '\r');
    return text;
}

/// What a run needs when the tests are built with the sanitizers (the C
/// test programs are too): the COBOL run-time's own leak set aside
/// (lsan-cobol.supp) and, for an executable that cobc built without them,
/// their run-time loaded first, as the C modules it loads require.
std::map<std::string, std::string> sanitizerSettings(bool builtWithout) {
    std::map<std::string, std::string> settings = {
        {"LSAN_OPTIONS",
         "suppressions=" + std::string(KV_SOURCE_DIR) + "/tests/lsan-cobol.supp:print_suppressions=0"}};
    if (const std::optional<std::string> sanitizers = support::sanitizerRuntimeFile();
        builtWithout && sanitizers)
        settings["LD_PRELOAD"] = *sanitizers;
    return settings;
}

/// What the run-time finds in the environment of both runs: the least
/// memory it takes for a SORT (1 MiB), so that the sort-work row's 5 MB
/// need work files; on Windows no TMPDIR, as there normally is none, so
/// that the run-time finds its temporary folder through TEMP.
void addRuntimeSettings(std::map<std::string, std::string>& environment) {
    environment["COB_SORT_MEMORY"] = "1048576";
    if (support::temporaryFolderComesFromTemp()) environment["TMPDIR"] = support::kUnsetVariable;
}

/// The executable cobc made for a direct run, with what it needs to start:
/// on Windows the COBOL run-time's DLLs, which lie beside kvshell.exe, on
/// the PATH that Windows searches for them.
fs::path directProgram(const fs::path& folder, std::map<std::string, std::string>& environment) {
    const fs::path shell(KV_SHELL_BINARY);
    if (support::linkedLibrariesFoundOnPath()) {
        const char* path = std::getenv("PATH");
        std::string searched = shell.parent_path().string();
        if (path != nullptr) searched.append(1, platform::kListSeparator).append(path);
        environment["PATH"] = searched;
    }
    return folder / ("hrsub-direct" + shell.extension().string());
}

class CobolKinds : public ::testing::TestWithParam<ProgramKind> {
protected:
    support::ProcessRun direct(const fs::path& folder) {
        std::map<std::string, std::string> environment = sanitizerSettings(true);
        environment["COB_LIBRARY_PATH"] = folder.string();
        addRuntimeSettings(environment);
        const fs::path program = directProgram(folder, environment);
        return support::runProcess(program, root.path(), environment);
    }

    /// The personnel request launches hrsub; the shell's own data lie on D:.
    support::ProcessRun underKvshell(const fs::path& folder) {
        root.folder("ACCOUNTS");
        root.file("ACCOUNTS/KV2WIN.INI", "[Settings]\nPayroll-Path=D:\\ACCOUNTS\n");
        root.file("run.kvs", "raise personnel\nraise exit\n");
        std::map<std::string, std::string> environment = sanitizerSettings(false);
        environment.insert({{"KV_DRIVES", "D=" + root.path().string()},
                            {"KV_PATH", folder.string()},
                            {"KV_DIALOG_SCRIPT", (root / "run.kvs").string()},
                            {"KV_TRACE", (root / "trace.log").string()}});
        addRuntimeSettings(environment);
        return support::runProcess(KV_SHELL_BINARY, root / "ACCOUNTS", environment);
    }

    support::TemporaryFolder root;
};

TEST_P(CobolKinds, RunTheSameDirectlyAndUnderKvshell) {
    const ProgramKind& kind = GetParam();
    const fs::path folder = kKinds / kind.folder;
    const support::ProcessRun alone = direct(folder);
    const support::ProcessRun launched = underKvshell(folder);
    for (const support::ProcessRun* run : {&alone, &launched}) {
        const char* way = run == &alone ? "directly" : "under kvshell";
        ASSERT_TRUE(run->exited) << way;
        EXPECT_EQ(run->exitCode, kind.exitCode) << way << ": " << run->errors;
        EXPECT_EQ(unixLineEnds(run->output), withFolder(kind.output, fs::canonical(folder).make_preferred()))
            << way;
        EXPECT_THAT(unixLineEnds(run->errors), HasSubstr(kind.errors)) << way;
    }
    EXPECT_THAT(unixLineEnds(root.read("trace.log")), HasSubstr(withFolder(kind.traced, folder)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CobolKinds, ::testing::ValuesIn(kProgramKinds),
                         [](const ::testing::TestParamInfo<ProgramKind>& info) {
                             std::string name = info.param.folder;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace kv
