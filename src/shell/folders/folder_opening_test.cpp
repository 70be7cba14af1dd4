/*
 * Drives selectAndSignOn and runOpenedFolder against fake programs, files and a fake console, and
 * checks which programs ran, in what order and with what launch block. The fixture fills three
 * list entries and selects one by its four-character index; open() then joins the two calls, with
 * the go-back flag deciding whether the second is made. The cases cover good and refused
 * selections, then chains cut short by a program's answer, a program that is not found or a
 * terminal that goes away. Flags and recorded events outlive a case, so the loops reset them.
 */
#include "shell/folders/folder_opening.hpp"

#include "support/launch_fixture.hpp"

namespace kv::support {
namespace {

const std::string kNoFolderMessage =
    LaunchImage()
        .field(0, 80, "No data folder selected. Choose one from the list first.")
        .bytes.substr(0, 80);

class FolderOpening : public LaunchFixture {
protected:
    FolderOpening() {
        // Start from a block already filled with other values: a field the code forgets to set, or
        // changes without need, then shows up as a difference.
        loadLaunchBlock(record.launch, kPrevious);
        record.data.folderList[0].set("BOOKS2024");
        record.data.folderList[1].set("BOOKS2025");
        record.data.folderList[299].set("LAST");
        select("0001");
    }
    // Takes raw characters, not a number, so that a test can also enter an index such as "00a1".
    void select(std::string_view index) { setBytes(record.data.listIndex, index); }
    /// Row 7 of the dispatch: the run step only when sign-on did not go back.
    void open() {
        selectAndSignOn(shell);
        if (!record.goBack.raised()) runOpenedFolder(shell);
    }
};

TEST_F(FolderOpening, SignOnReceivesTheSelectedFolder) {
    program("signon");
    selectAndSignOn(shell);
    // Positions not listed here must still hold the bytes of kPrevious. The path goes to signon
    // without quotes, and the function code at 471 is zero, so that another value found there
    // afterwards is signon's own answer.
    const LaunchImage expected = LaunchImage(kPrevious)
                                     .field(100, 100, "D:\\ACCOUNTS\\BOOKS2024")
                                     .field(200, 100, "BOOKS2024")
                                     .field(300, 50, "master.dat")
                                     .field(450, 10, "")
                                     .field(460, 10, "")
                                     .put(470, "0")
                                     .put(471, "0000")
                                     .put(475, "  ")
                                     .put(477, "0000");
    EXPECT_EQ(received["signon"], (Strings{expected.bytes}));
    EXPECT_EQ(fake.programs.unloads(), (Strings{"signon"}));
    EXPECT_EQ(std::string(record.selectedFolderName.trimmed()), "BOOKS2024");
    EXPECT_EQ(record.folderOpen.byte, '0');
}

TEST_F(FolderOpening, FirstAndLastIndexSelectTheFirstAndLastEntry) {
    const std::pair<std::string, std::string> cases[] = {
        {"0001", "BOOKS2024"}, {"0002", "BOOKS2025"}, {"0300", "LAST"}};
    for (const auto& [index, name] : cases) {
        // Blocks received in earlier rounds would otherwise add up, and the size check below would
        // fail from the second case on.
        received.clear();
        program("signon");
        select(index);
        selectAndSignOn(shell);
        ASSERT_EQ(received["signon"].size(), 1u) << index;
        EXPECT_EQ(received["signon"][0].substr(200, 100),
                  LaunchImage().field(0, 100, name).bytes.substr(0, 100));
        EXPECT_EQ(record.goBack.byte, '0');
    }
}

TEST_F(FolderOpening, IndexThatSelectsNoFolderLaunchesNothing) {
    // signon can be found, so an empty launch list proves a refusal and not a failed launch.
    program("signon");
    // 0003 points at a blank entry.
    for (std::string_view index : {"0000", "0003", "0301", "9999", "00a1", "    ", "-001"}) {
        SCOPED_TRACE(index);
        messages.clear();
        fake.programs.clearEvents();
        record.goBack.lower();
        select(index);
        selectAndSignOn(shell);
        EXPECT_TRUE(launched().empty());
        EXPECT_EQ(messages, (Strings{kNoFolderMessage}));
        EXPECT_EQ(record.goBack.byte, '1');
        EXPECT_TRUE(reports.empty());
    }
}

TEST_F(FolderOpening, ANameTheSearchCutIsToldBeforeAnythingRuns) {
    const std::string full(40, 'L');  // what the list holds of a longer name
    // An entry of 40 characters may be a whole name or the start of a longer one. The fake knows
    // no directory of exactly this name, so the entry must be taken as cut.
    record.data.folderList[2].set(full);
    select("0003");
    program("signon");
    selectAndSignOn(shell);
    EXPECT_TRUE(launched().empty());
    EXPECT_EQ(
        messages,
        (Strings{LaunchImage()
                     .field(0, 80, "This folder's name is longer than 40 characters: rename it to open it.")
                     .bytes.substr(0, 80)}));
    EXPECT_EQ(record.goBack.byte, '1');
    EXPECT_EQ(fake.files.patterns, (Strings{"D:\\ACCOUNTS\\" + full}));
}

TEST_F(FolderOpening, ANameOfFortyCharactersThatExistsOpens) {
    const std::string full(40, 'F');
    const std::string path = "D:\\ACCOUNTS\\" + full;
    // Now a directory with exactly these 40 characters exists, so the same kind of entry counts as
    // a whole name.
    fake.files.searches[path] = {0, {{0, kAttrDirectory, full}}};
    record.data.folderList[2].set(full);
    select("0003");
    program("signon");
    selectAndSignOn(shell);
    EXPECT_EQ(launched(), (Strings{"signon"}));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FolderOpening, ShorterNamesAreNotLookedUp) {
    program("signon");
    selectAndSignOn(shell);
    EXPECT_TRUE(fake.files.patterns.empty());
}

const Strings kOpeningChain = {"signon", "usebegin", "payroll", "limited", "useend"};
// Position 470 is the access level. The program writes it during its own run, so the main program
// must be chosen from the level found after usebegin has returned.
const BlockChange kAccessLevel9 = [](void* block) { writeAt(block, 470, "9"); };

// A row gives the title, what programs write while they run, which programs cannot be found, the
// expected launches ("?" marks one that was not found), then go-back and the folder-open flag.
// When signon leaves 2, go-back stays down and open() goes on to the run step, which must still
// start nothing. When payroll is not found, the folder-open flag stays '1' and useend does not
// run.
const ChainCase kOpeningCases[] = {
    {"all agree", {}, {}, {"signon", "usebegin", "payroll", "useend"}, '0', '1'},
    {"access level 9",
     {{"signon", kAccessLevel9}},
     {},
     {"signon", "usebegin", "limited", "useend"},
     '0',
     '1'},
    {"access level 9 from usebegin",
     {{"usebegin", kAccessLevel9}},
     {},
     {"signon", "usebegin", "limited", "useend"},
     '0',
     '1'},
    {"access level not a digit",
     {{"signon", [](void* b) { writeAt(b, 470, "x"); }}},
     {},
     {"signon", "usebegin", "payroll", "useend"},
     '0',
     '1'},
    {"signon refuses", {{"signon", leaveFunctionCode("0001")}}, {}, {"signon"}, '1', '0'},
    {"signon leaves 2", {{"signon", leaveFunctionCode("0002")}}, {}, {"signon"}, '0', '0'},
    {"signon leaves no number", {{"signon", leaveFunctionCode("00 1")}}, {}, {"signon"}, '0', '0'},
    {"signon missing", {}, {"signon"}, {"signon?"}, '1', '0'},
    {"usebegin missing", {}, {"usebegin"}, {"signon", "usebegin?"}, '1', '0'},
    {"usebegin refuses", {{"usebegin", leaveFunctionCode("0004")}}, {}, {"signon", "usebegin"}, '0', '0'},
    {"payroll missing", {}, {"payroll"}, {"signon", "usebegin", "payroll?"}, '1', '1'},
    {"payroll leaves 4",
     {{"payroll", leaveFunctionCode("0004")}},
     {},
     {"signon", "usebegin", "payroll", "useend"},
     '0',
     '1'},
};

TEST_F(FolderOpening, ChainStopsWhereItMust) {
    for (const ChainCase& c : kOpeningCases) {
        SCOPED_TRACE(c.title);
        fake.programs.clearEvents();
        reports.clear();
        record.goBack.lower();
        defineChain(kOpeningChain, c);
        open();
        expectChain(c);
        for (const Report& report : reports) EXPECT_EQ(report.code, "030");
    }
}

/// The terminal goes while one program of the chain runs: none after it starts.
TEST_F(FolderOpening, ATerminalGoneDuringAProgramStopsTheChainAfterIt) {
    struct Case {
        std::string goneIn;
        Strings launched;
        Strings inUse;  ///< what the endings were told of the folder in use
        std::string how;
    };
    // The folder is told as in use only once usebegin is over with the terminal still there, so
    // only the payroll row names it.
    const Case cases[] = {
        {"signon", {"signon"}, {}, "ended when its terminal was gone after signon"},
        {"usebegin", {"signon", "usebegin"}, {}, "ended when its terminal was gone after usebegin"},
        {"payroll",
         {"signon", "usebegin", "payroll"},
         {"BOOKS2024"},
         "ended when its terminal was gone after payroll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goneIn);
        fake.programs.clearEvents();
        fake.programs.foldersInUse.clear();
        fake.programs.endings.clear();
        // The console and the record hold this state separately; both are reset so that the next
        // case starts with a terminal.
        fake.console.terminalGone = false;
        record.terminalGone = false;
        record.goBack.lower();
        // The terminal goes from inside the program's own run. The expected results in this
        // ChainCase are only fillers, because the checks below replace expectChain.
        ChainCase chain{
            c.goneIn, {{c.goneIn, [this](void*) { fake.console.terminalGone = true; }}}, {}, {}, '0', '0'};
        defineChain(kOpeningChain, chain);
        open();
        EXPECT_EQ(launched(), c.launched);
        EXPECT_EQ(fake.programs.foldersInUse, c.inUse);  // never taken back: useend did not run
        EXPECT_EQ(record.returnCode, 129);
        EXPECT_TRUE(record.terminalGone);
        ASSERT_EQ(fake.programs.endings.size(), 1u);
        EXPECT_EQ(fake.programs.endings[0],
                  "the terminal is gone after " + c.goneIn +
                      ": no further program starts; kvshell ends (exit status 129) | " + c.how);
    }
}

TEST_F(FolderOpening, AWholeSessionTellsTheFolderInUseAndTakesItBack) {
    defineChain(kOpeningChain, {});
    open();
    EXPECT_EQ(fake.programs.foldersInUse, (Strings{"BOOKS2024", ""}));
    EXPECT_TRUE(fake.programs.endings.empty());
}

TEST_F(FolderOpening, MissingProgramIsNamedInTheReport) {
    programs({"signon", "usebegin"});
    open();
    EXPECT_EQ(reports, (std::vector<Report>{{"030", notFoundText("payroll  ")}}));
    // errnote is unloaded before payroll: the report runs while the failed launch is still being
    // handled, and payroll is unloaded although it was not found.
    EXPECT_EQ(fake.programs.unloads(), (Strings{"signon", "usebegin", "errnote", "payroll"}));
}

}  // namespace
}  // namespace kv::support
