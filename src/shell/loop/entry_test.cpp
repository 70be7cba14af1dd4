/*
 * Checks the shell's start and end against a fake host: the order in which libraries are loaded
 * and called, the return code they leave, the note about missing ones and the exit code. The
 * fixture defines the called libraries except the four spares, so a test adds or takes away just
 * the names it is about. Two tests run the whole shell and supply a dsgrun that raises the exit
 * request to end the loop.
 */
#include "shell/loop/entry.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/shell_fixture.hpp"

namespace kv {
namespace {

using support::ProgramEvent;

class EntryTest : public support::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* name :
             {"KVAL1.lbr", "KVAL2.lbr", "KVAL3.lbr", "KVAL4.lbr", "KVAL5.lbr", "batch.lbr", "local.lbr"})
            fake.programs.defineReturning(name, 0);
        // The return code right after the spare names, seen when batch.lbr is called.
        fake.programs.define("batch.lbr", [this](BlockList) {
            // batch.lbr is the first name called after the spares, so it sees the return code
            // before its own value replaces it.
            afterSpares = record.returnCode;
            return 0;
        });
        fake.programs.defineReturning("local2.lbr", 0);
    }
    // No case expects -1, so a batch.lbr that was never called shows up.
    std::int32_t afterSpares = -1;
};

// The spares are not defined here, and the question mark is how the fake lists a call to a name it
// could not find.
TEST_F(EntryTest, LoadsEightLibrariesThenCallsTwelveNamesInOrder) {
    preloadModules(shell);
    std::vector<std::string> loads;
    for (const auto& e : fake.programs.events)
        if (e.kind == ProgramEvent::Kind::LoadLibrary) loads.push_back(e.name);
    EXPECT_EQ(loads, (std::vector<std::string>{"module1.dll", "module2.dll", "module3.dll", "module4.dll",
                                               "module5.dll", "batch.dll", "local.dll", "local2.dll"}));
    EXPECT_EQ(
        fake.programs.attempts(),
        (std::vector<std::string>{"KVAL1.lbr", "KVAL2.lbr", "KVAL3.lbr", "KVAL4.lbr", "KVAL5.lbr", "spare1?",
                                  "spare2?", "spare3?", "spare4?", "batch.lbr", "local.lbr", "local2.lbr"}));
    EXPECT_TRUE(fake.programs.unloads().empty());
}

// A present spare leaves its own value and a missing one sets 0, so the last spare decides: spare2
// alone sets 42, then the missing spare4 brings it back to 0; with all four present, 44 from
// spare4 remains.
TEST_F(EntryTest, SpareNamesSetTheReturnCode) {
    struct Case {
        std::vector<std::string> present;
        std::int32_t expected;
    } cases[] = {
        {{}, 0},
        {{"spare2"}, 0},  // the missing spare4 sets 0 last
        {{"spare1", "spare2", "spare3", "spare4"}, 44},
    };
    for (const Case& c : cases) {
        for (const char* name : {"spare1", "spare2", "spare3", "spare4"}) fake.programs.remove(name);
        for (const std::string& name : c.present)
            fake.programs.defineReturning(name, 40 + (name.back() - '0'));
        fake.programs.clearEvents();
        record.returnCode = 99;
        preloadModules(shell);
        EXPECT_EQ(afterSpares, c.expected) << c.present.size();
        const std::vector<std::string> calls = fake.programs.calls();
        for (const std::string& name : c.present) EXPECT_EQ(std::count(calls.begin(), calls.end(), name), 1);
    }
}

// The first call returns 3 and raises nothing, so the loop resets and calls again; the second
// raises exit and its 7 becomes the exit code.
TEST_F(EntryTest, ExitCodeIsTheDialogsLastReturnValueAndReadcfgIsUnloaded) {
    int calls = 0;
    fake.programs.define("dsgrun", [&calls](BlockList blocks) {
        if (++calls == 2) support::blockAt<DataBlock>(blocks, 1).exitRequest.set(true);
        return calls == 2 ? 7 : 3;
    });
    EXPECT_EQ(runShell(host, record), 7);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(fake.programs.unloads().back(), "readcfg");
}

// Loaded libraries come before called ones in the note, as preloadModules tries them in that
// order.
TEST_F(EntryTest, MissingStartLibrariesAreToldInOneNote) {
    const std::vector<std::string> dlls = {"module1.dll", "module2.dll", "module3.dll", "module4.dll",
                                           "module5.dll", "batch.dll",   "local.dll",   "local2.dll"};
    struct Case {
        const char* what;
        std::vector<std::string> missing;
        std::vector<std::string> notes;
    } cases[] = {
        // First: the fake host keeps a library it was given for the later cases.
        {"several",
         {"module2.dll", "KVAL1.lbr", "local2.lbr"},
         {"kvshell: start libraries not found: module2.dll, KVAL1.lbr, local2.lbr; looked in the fake host"}},
        {"all there", {}, {}},
        {"spares are optional", {"spare1"}, {}},
        {"one", {"KVAL3.lbr"}, {"kvshell: start library not found: KVAL3.lbr; looked in the fake host"}},
    };
    for (const Case& c : cases) {
        // Brings back the .lbr names that the case before removed.
        SetUp();
        fake.console.diagnostics.clear();
        for (const std::string& dll : dlls)
            if (std::find(c.missing.begin(), c.missing.end(), dll) == c.missing.end())
                fake.programs.allowLibrary(dll);
        for (const std::string& name : c.missing) fake.programs.remove(name);
        preloadModules(shell);
        EXPECT_EQ(fake.console.diagnostics, c.notes) << c.what;
    }
}

// KVAL3.lbr is noted first and the dialog still runs, so the exit code is the dialog's own 0.
TEST_F(EntryTest, MissingRequiredLibraryIsToldAndTheStartGoesOn) {
    fake.programs.remove("KVAL3.lbr");
    fake.programs.define("dsgrun", [](BlockList blocks) {
        support::blockAt<DataBlock>(blocks, 1).exitRequest.set(true);
        return 0;
    });
    EXPECT_EQ(runShell(host, record), 0);
    ASSERT_FALSE(fake.console.diagnostics.empty());
    EXPECT_NE(fake.console.diagnostics.front().find("KVAL3.lbr"), std::string::npos);
}

}  // namespace
}  // namespace kv
