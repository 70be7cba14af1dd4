/*
 * Drives the DSONLINE program through a fake host and checks the command line it starts, its
 * return code and the two path helpers beside it. The fixture holds one program instance, so
 * within a test the directory area carries over from call to call, while another test begins with
 * a fresh one. A test sets the fake's current directory, or resets it to make the query fail, then
 * calls with a topic and looks at the last process start.
 */
#include "builtins/help/help_entry.hpp"

#include <gtest/gtest.h>

#include "support/fake_builtin_context.hpp"
#include "record/help_block.hpp"

namespace kv {
namespace {

class HelpEntryTest : public ::testing::Test {
protected:
    // Members are built in this order: the program takes its host from world, so world has to come
    // first.
    support::FakeBuiltinContext world;
    support::FakeHost& fake = world.fake;
    std::unique_ptr<Program> help = makeHelpEntry(world.context);

    /// Calls DSONLINE with a topic; returns its return code.
    int call(std::string_view topic) {
        HelpRequestBlock block;
        // Filled so that bytes of the lead straying into the command line would show in the
        // comparison.
        block.lead.fill('X');
        block.topic.set(topic);
        void* blocks[] = {&block};
        return help->call(BlockList(blocks, 1));
    }
    // Needs an earlier call that started the viewer, since back() on an empty list is undefined.
    std::string lastCommand() const { return fake.processes.starts.back().commandLine; }
};

// Blanking cuts the folder as well as the name: "D:\APPS\Source\X" becomes "D:/APPS", seven blanks
// and "/X", and the folder ends at the first blank. A topic that begins with a blank is empty for
// the same reason.
TEST_F(HelpEntryTest, BuildsTheViewerCommand) {
    struct Case {
        std::string current, topic, command;
    } cases[] = {
        {"D:\\APPS\\PAY\\Source", "start.htm", "hh.exe D:/APPS/PAY/kvalhp.chm::/html/start.htm "},
        {"D:\\APPS\\PAY", "folders.htm", "hh.exe D:/APPS/PAY/kvalhp.chm::/html/folders.htm "},
        {"D:\\APPS\\Source\\X", "a.htm", "hh.exe D:/APPS/kvalhp.chm::/html/a.htm "},
        {"D:\\APPS\\source", "a.htm", "hh.exe D:/APPS/source/kvalhp.chm::/html/a.htm "},
        {"D:\\APPS\\PAY", " blank.htm", "hh.exe D:/APPS/PAY/kvalhp.chm::/html/ "},
        {"D:\\APPS\\PAY", std::string(32, 'T'),
         "hh.exe D:/APPS/PAY/kvalhp.chm::/html/" + std::string(32, 'T') + " "},
        {"D:\\MY APPS", "a.htm", "hh.exe D:/MY/kvalhp.chm::/html/a.htm "},
    };
    // The cases share one area, so their order also tests the NUL written after each directory:
    // "D:\APPS\PAY" follows the longer "D:\APPS\source" and would otherwise read "D:/APPS/PAYrce".
    for (const Case& c : cases) {
        fake.files.current = c.current;
        // The code counts the directory as queried, before "\Source" is blanked: 18 in the first
        // case, though the folder used has 11 characters.
        EXPECT_EQ(call(c.topic), static_cast<int>(c.current.size()));
        EXPECT_EQ(lastCommand(), c.command) << c.current;
        EXPECT_EQ(fake.processes.starts.back().flags, 1u);
    }
}

TEST_F(HelpEntryTest, ReturnCodeIsTheLengthOfTheCurrentDirectory) {
    fake.files.current = "D:\\APPS\\PAY";
    EXPECT_EQ(call("a.htm"), 11);
}

TEST_F(HelpEntryTest, FailedQueryUsesWhatTheAreaStillHolds) {
    fake.files.current.reset();
    EXPECT_EQ(call("a.htm"), 0);
    EXPECT_EQ(lastCommand(), "hh.exe /kvalhp.chm::/html/a.htm ");  // empty before any query

    fake.files.current = "D:\\APPS\\PAY";
    call("a.htm");
    fake.files.current.reset();
    // The area still holds "D:/APPS/PAY" from the call before, and preparing it a second time
    // changes nothing.
    EXPECT_EQ(call("b.htm"), 0);
    EXPECT_EQ(lastCommand(), "hh.exe D:/APPS/PAY/kvalhp.chm::/html/b.htm ");
}

TEST(HelpEntryFileNames, TheCommandsPathAndThePathAsAPersonWritesIt) {
    struct Case {
        const char* current;
        const char* command;  ///< as DSONLINE hands it to the viewer
        const char* written;
    };
    const Case cases[] = {
        {"D:\\", "D://kvalhp.chm", "D:\\kvalhp.chm"},
        {"D:\\APPS\\PAY", "D:/APPS/PAY/kvalhp.chm", "D:\\APPS\\PAY\\kvalhp.chm"},
        {"\\\\SERVER\\SHARE\\", "//SERVER/SHARE//kvalhp.chm", "\\\\SERVER\\SHARE\\kvalhp.chm"},
        {"D:\\APPS\\Source", "D:/APPS/kvalhp.chm", "D:\\APPS\\kvalhp.chm"},
    };
    // "D:\" already ends in a separator, so adding "/kvalhp.chm" doubles it; only the written form
    // reduces the pair to one.
    for (const Case& c : cases) {
        EXPECT_EQ(helpFileFor(c.current), c.command) << c.current;
        EXPECT_EQ(helpFileAsWritten(c.current), c.written) << c.current;
    }
}

// A failed directory query returns 0 too but still starts the viewer, so the empty start list is
// what tells the two apart.
TEST_F(HelpEntryTest, NoBlockNoCall) {
    EXPECT_EQ(help->call(BlockList()), 0);
    EXPECT_TRUE(fake.processes.starts.empty());
}

}  // namespace
}  // namespace kv
