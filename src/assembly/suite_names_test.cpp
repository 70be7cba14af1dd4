// The catalogue of the suite's names against what the shell really loads and
// calls: kvshell --check looks up the catalogue, so a name the shell calls
// that is missing from it goes unchecked, and a name it lists that nothing
// calls is a fault the check reports for nothing.
#include "record/suite_names.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "builtins/dialog/logic/help_request.hpp"
#include "shell/loop/entry.hpp"
#include "support/block_bytes.hpp"
#include "support/fake_builtin_context.hpp"
#include "support/shell_fixture.hpp"

namespace kv {
namespace {

using Turn = std::function<void(DataBlock&)>;

class SuiteNames : public support::ShellTest {
protected:
    /// Every program of the catalogue present and answering 0, every library
    /// loadable; the dialog plays `turns`, one per call, then asks to exit.
    void presentEverything(std::vector<Turn> turns) {
        for (const suite::SuiteName& name : suite::kSuiteNames) {
            fake.programs.allowLibrary(std::string(name.name));
            if (name.name != suite::kErrorReport && name.name != suite::kMessagePanel)
                fake.programs.defineReturning(std::string(name.name), 0);
        }
        fake.programs.define(std::string(suite::kDialog), [this, turns](BlockList blocks) {
            DataBlock& data = support::blockAt<DataBlock>(blocks, 1);
            data.clear();
            data.folderList[0].set("BOOKS2025");
            data.folderCount.setValue(1);
            if (dialogCalls < turns.size())
                turns[dialogCalls](data);
            else
                data.exitRequest.set(true);
            ++dialogCalls;
            return 0;
        });
        fake.files.everyPattern = support::ScriptedSearch{0, {{0, 0x10, "BOOKS2025"}}};
    }

    /// Every name the fake host was asked for: loaded, called or not found.
    std::set<std::string> namesAskedFor(const support::FakeHost& host) const {
        std::set<std::string> names;
        for (const support::ProgramEvent& event : host.programs.events)
            if (event.kind != support::ProgramEvent::Kind::Unload) names.insert(event.name);
        return names;
    }

    std::size_t dialogCalls = 0;
};

/// One turn per request of the dialog, each set up so that its step goes as
/// far as it can: every program it may launch is reached.
std::vector<Turn> everyRequest() {
    const auto flag = [](Flag DataBlock::*request) {
        return [request](DataBlock& data) { (data.*request).set(true); };
    };
    return {
        flag(&DataBlock::folderListRequest),
        [](DataBlock& data) {  // open BOOKS2025: signon, usebegin, the main program, useend
            data.listIndex.setValue(1);
            data.openFolderRequest.set(true);
        },
        [](DataBlock& data) {  // new folder: new-set, then its session with the full main program
            data.folderName.set("NEWBOOKS");
            data.newFolderRequest.set(true);
        },
        [](DataBlock& data) {  // removal: usecheck agrees, drop-set
            data.folderName.set("BOOKS2025");
            data.removeFolderRequest.set(true);
        },
        [](DataBlock& data) {  // a name no folder can have: an error report
            data.folderName.set("BAD*NAME");
            data.newFolderRequest.set(true);
        },
        flag(&DataBlock::pickRunRequest),
        flag(&DataBlock::postOutRequest),
        flag(&DataBlock::postTotRequest),
        flag(&DataBlock::personnelRequest),
        [](DataBlock& data) {
            data.functionCode.setValue(701);
            data.auxMenuRequest.set(true);
        },
        flag(&DataBlock::transferRequest1),
        flag(&DataBlock::kv1kv2Request),
        flag(&DataBlock::documentRequest),
        flag(&DataBlock::numberCopyRequest),
        flag(&DataBlock::dataPathRequest),
        [](DataBlock& data) {
            data.dataPath.set("D:\\OTHER");
            data.pathChangeRequest.set(true);
        },
        flag(&DataBlock::pdfToolRequest),
    };
}

TEST_F(SuiteNames, ListsExactlyWhatTheShellAndItsDialogCall) {
    presentEverything(everyRequest());
    // A main program for access level 9 besides the full one: usebegin grants
    // it on the first open.
    fake.programs.define(std::string(suite::kUseBegin), [](BlockList blocks) {
        support::writeAt(blocks[0], 470, "9");
        return 0;
    });
    runShell(host, record);
    std::set<std::string> called = namesAskedFor(fake);

    // The dialog itself calls the help module for F1.
    support::FakeBuiltinContext dialog;
    dialog::requestHelp(dialog.context, "TOPIC");
    const std::set<std::string> dialogCalled = namesAskedFor(dialog.fake);
    called.insert(dialogCalled.begin(), dialogCalled.end());

    std::set<std::string> listed;
    for (const suite::SuiteName& name : suite::kSuiteNames) listed.insert(std::string(name.name));
    for (const std::string& name : called)
        EXPECT_TRUE(listed.count(name)) << name << " is called but not listed";
    for (const std::string& name : listed)
        EXPECT_TRUE(called.count(name)) << name << " is listed but never called";
    EXPECT_EQ(dialogCalls, everyRequest().size() + 1);
}

}  // namespace
}  // namespace kv
