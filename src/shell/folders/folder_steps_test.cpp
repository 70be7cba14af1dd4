/*
 * Runs creation, set-up and removal of a folder against the fake host and checks the directories
 * asked for, the exact launch blocks, the order of programs and the error codes. Creation and
 * set-up are separate calls joined only by the typed name in the record, so most tests type a name
 * and then call one step. Refusals must leave no trace: no directory, no launch, an unchanged
 * launch block. The tables of chain cases then break a chain at one program after another and
 * check where it stops.
 */
#include "shell/folders/folder_steps.hpp"

#include "support/launch_fixture.hpp"

namespace kv::support {
namespace {

const std::string kQuotedBooks = "\"D:\\ACCOUNTS\\BOOKS2025\"";
const std::string k80(80, 'P');

class FolderSteps : public LaunchFixture {
protected:
    FolderSteps() {
        loadLaunchBlock(record.launch, kPrevious);
        setBytes(record.data.currentYear, "25");
    }
    void typeFolderName(std::string_view name) { record.data.folderName.set(name); }
};

TEST_F(FolderSteps, CreationPassesTheQuotedPathAndSetUpHandsItOn) {
    typeFolderName("BOOKS2025");
    programs({"new-set", "usebegin", "payroll", "useend"});
    createFolder(shell);
    EXPECT_EQ(fake.files.created, (Strings{kQuotedBooks}));
    EXPECT_EQ(std::string(record.newFolderPath.view()),
              LaunchImage().field(0, 100, kQuotedBooks).bytes.substr(0, 100));
    EXPECT_EQ(record.goBack.byte, '0');
    EXPECT_TRUE(reports.empty());

    setUpFolder(shell);
    // Set-up hands on the quoted path, unlike removal and sign-on, which use the plain one. Year
    // "25" from the fixture arrives at 477 as "0025".
    const LaunchImage forNewSet = LaunchImage(kPrevious)
                                      .field(100, 100, kQuotedBooks)
                                      .field(200, 100, "BOOKS2025")
                                      .field(300, 50, "master.dat")
                                      .field(450, 10, "SUPERVISOR")
                                      .field(460, 10, "")
                                      .put(470, "1")
                                      .put(471, "0000")
                                      .put(477, "0025");
    // The year is for new-set alone; the three programs after it must find zeros there and the
    // rest of the block unchanged.
    const LaunchImage afterNewSet = LaunchImage(forNewSet).put(477, "0000");
    EXPECT_EQ(received["new-set"], (Strings{forNewSet.bytes}));
    for (const char* name : {"usebegin", "payroll", "useend"})
        EXPECT_EQ(received[name], (Strings{afterNewSet.bytes})) << name;
    EXPECT_EQ(launched(), (Strings{"new-set", "usebegin", "payroll", "useend"}));
    EXPECT_EQ(fake.programs.unloads(), (Strings{"new-set", "usebegin", "payroll", "useend"}));
    EXPECT_EQ(std::string(record.selectedFolderName.trimmed()), "BOOKS2025");
    EXPECT_EQ(record.folderOpen.byte, '1');
}

TEST_F(FolderSteps, CreationOnANetworkProgramFolder) {
    // Only the path changes, not the drive letter: two leading backslashes must be enough to keep
    // "D:\" out of the result.
    record.programFolderPath.set("\\\\SERVER\\SHARE\\DATA");
    typeFolderName("BOOKS2025");
    createFolder(shell);
    EXPECT_EQ(fake.files.created, (Strings{"\"\\\\SERVER\\SHARE\\DATA\\BOOKS2025\""}));
    EXPECT_EQ(record.goBack.byte, '0');
}

TEST_F(FolderSteps, CreationFailureReports603) {
    typeFolderName("BOOKS2025");
    // The directory exists already, so the fake refuses to make it. The attempt is still recorded
    // in `created`, which tells this failure from a name refused beforehand.
    fake.files.directories.insert("D:\\ACCOUNTS\\BOOKS2025");
    createFolder(shell);
    EXPECT_EQ(fake.files.created, (Strings{kQuotedBooks}));
    EXPECT_EQ(reports, (std::vector<Report>{{"603", std::string(76, ' ')}}));
    EXPECT_EQ(record.goBack.byte, '1');
    EXPECT_TRUE(launched().empty());
    EXPECT_EQ(launchImage(), kPrevious.bytes);
}

// Typed names that are not one plain folder name below the program folder,
// and a name whose path would be cut.
const std::string kRefusedNames[] = {
    "",
    "  BOOKS",
    ".",
    "..",
    "..\\OTHER",
    "SUB\\DIR",
    "A/B",
    "C:BOOKS",
    "BOOKS*",
    "BOOKS?",
    "BO\"OKS",
    "A<B",
    "A>B",
    "A|B",
    "A\tB",
    "BOOKS.",
    std::string(41, 'N'),
};

TEST_F(FolderSteps, RefusedNamesCreateAndLaunchNothing) {
    for (const std::string& name : kRefusedNames) {
        SCOPED_TRACE('[' + name + ']');
        reports.clear();
        fake.programs.clearEvents();
        typeFolderName(name);
        createFolder(shell);
        EXPECT_TRUE(fake.files.created.empty());
        EXPECT_EQ(reportedErrors(), (Strings{"603"}));
        EXPECT_EQ(record.goBack.byte, '1');

        reports.clear();
        // createFolder has just raised go-back. Lowering it lets the check below prove that a
        // refused removal, unlike a refused creation, leaves the flag down.
        record.goBack.lower();
        removeFolder(shell);
        EXPECT_EQ(reportedErrors(), (Strings{"704"}));
        EXPECT_EQ(record.goBack.byte, '0');
        EXPECT_TRUE(launched().empty());
        EXPECT_EQ(launchImage(), kPrevious.bytes);
    }
}

TEST_F(FolderSteps, PathThatWouldBeCutIsRefused) {
    // The program folder text is now 83 characters, so with the backslash and 20 more the path
    // needs 104 of 100 positions, even without quotes. Both steps must refuse it rather than use a
    // cut path, which could name another folder.
    record.programFolderPath.set(k80);
    typeFolderName(std::string(20, 'N'));
    createFolder(shell);
    removeFolder(shell);
    EXPECT_TRUE(fake.files.created.empty());
    EXPECT_EQ(reportedErrors(), (Strings{"603", "704"}));
    EXPECT_TRUE(launched().empty());
}

TEST_F(FolderSteps, NameWithOneBlankIsUsedWhole) {
    typeFolderName("NEW BOOKS");
    createFolder(shell);
    EXPECT_EQ(fake.files.created, (Strings{"\"D:\\ACCOUNTS\\NEW BOOKS\""}));
}

// Names that the list could never show, or that would become another folder
// (the shell takes a name up to its first pair of blanks): refused with the
// reason given with the 603 note, nothing created, nothing launched.
const std::pair<std::string, std::string> kNamesRefusedForNew[] = {
    {"JAN  2026", "A folder name may not contain two blanks in a row."},
    {" BOOKS", "A folder name may not begin with a blank."},
    {"A.B", "A folder name may not contain a dot: the list shows no folder with one."},
    {"CON", "CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices, not folders."},
    {"nul.txt", "CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices, not folders."},
    {"LPT1", "CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices, not folders."},
};

TEST_F(FolderSteps, NamesTheListCannotShowAreRefusedWithTheReason) {
    programs({"new-set", "usebegin", "payroll", "useend"});
    Strings notes;  // code and the failure's detail of each report, whose trailer stays blank
    // This errnote stands in for the usual one in order to catch the reason as well as the code.
    // The reason travels as the failure's detail, not in the block, whose 76 characters from
    // position 81 must stay blank.
    fake.programs.define("errnote", [this, &notes](BlockList blocks) {
        EXPECT_EQ(readAt(blocks[0], 81, 76), std::string(76, ' '));
        notes.push_back(readAt(blocks[0], 2, 3) + "|" + fake.failureDetail.text());
        return 0;
    });
    // "nul.txt" breaks two rules, the device names and the dot; the table expects the device
    // reason, so the order of the checks matters. It also shows that case and an extension do not
    // hide a device name.
    for (const auto& [typed, why] : kNamesRefusedForNew) {
        SCOPED_TRACE('[' + typed + ']');
        notes.clear();
        typeFolderName(typed);
        createFolder(shell);
        EXPECT_TRUE(fake.files.created.empty());
        EXPECT_EQ(notes, (Strings{"603|" + why}));
        EXPECT_EQ(record.goBack.byte, '1');
        EXPECT_TRUE(launched().empty());
    }
}

TEST_F(FolderSteps, RemovalRefusesANameThatWouldNameAnotherFolder) {
    // Both programs can be found, so an empty launch list proves that the name was refused. Cut at
    // its pair of blanks, "JAN  2026" would have sent the folder "JAN" to drop-set.
    programs({"usecheck", "drop-set"});
    for (const std::string typed : {"JAN  2026", " BOOKS"}) {
        reports.clear();
        typeFolderName(typed);
        removeFolder(shell);
        EXPECT_EQ(reportedErrors(), (Strings{"704"})) << typed;
        EXPECT_TRUE(launched().empty()) << typed;
    }
}

const Strings kSetUpChain = {"new-set", "usebegin", "payroll", "useend"};

// The columns are those of the other chain tables, ending with go-back and the folder-open flag.
// If new-set leaves 5, go-back stays down, yet usebegin must not start. If payroll is not found
// after usebegin, the folder stays marked open and useend is not run. What payroll itself leaves
// in the function code does not stop useend.
const ChainCase kSetUpCases[] = {
    {"all agree", {}, {}, {"new-set", "usebegin", "payroll", "useend"}, '0', '1'},
    {"new-set leaves 5", {{"new-set", leaveFunctionCode("0005")}}, {}, {"new-set"}, '0', '0'},
    {"new-set leaves no number", {{"new-set", leaveFunctionCode("00 0")}}, {}, {"new-set"}, '0', '0'},
    {"new-set missing", {}, {"new-set"}, {"new-set?"}, '1', '0'},
    {"usebegin missing", {}, {"usebegin"}, {"new-set", "usebegin?"}, '1', '0'},
    {"usebegin refuses", {{"usebegin", leaveFunctionCode("0003")}}, {}, {"new-set", "usebegin"}, '0', '0'},
    {"payroll missing after usebegin", {}, {"payroll"}, {"new-set", "usebegin", "payroll?"}, '1', '1'},
    {"payroll leaves 9",
     {{"payroll", leaveFunctionCode("0009")}},
     {},
     {"new-set", "usebegin", "payroll", "useend"},
     '0',
     '1'},
    // A new folder is always set up by payroll, whatever the access level.
    {"access level 9",
     {{"usebegin", [](void* b) { writeAt(b, 470, "9"); }}},
     {},
     {"new-set", "usebegin", "payroll", "useend"},
     '0',
     '1'},
};

TEST_F(FolderSteps, SetUpChainStopsWhereItMust) {
    for (const ChainCase& c : kSetUpCases) {
        SCOPED_TRACE(c.title);
        fake.programs.clearEvents();
        // setUpFolder does not lower go-back at its start, so a value left by the case before
        // could be read as a failure of new-set.
        record.goBack.lower();
        typeFolderName("BOOKS2025");
        defineChain(kSetUpChain, c);
        setUpFolder(shell);
        expectChain(c);
    }
}

TEST_F(FolderSteps, AMissingNewSetIsNamedAndTheKeptFolderSaidSo) {
    typeFolderName("BOOKS2025");
    programs({"usebegin", "payroll", "useend"});
    fake.programs.remove("new-set");
    setUpFolder(shell);
    EXPECT_EQ(reportedErrors(), Strings{"030"});
    EXPECT_EQ(details, Strings{"looked in the fake host"});
    // The directory exists by now and is not taken away again, so the console line is what tells
    // the clerk about the empty entry in the list.
    EXPECT_EQ(
        fake.console.diagnostics,
        Strings{"kvshell: the new folder BOOKS2025 stays in the list, empty: new-set did not set it up"});
}

TEST_F(FolderSteps, RemovalHandsThePlainPathToUsecheck) {
    typeFolderName("BOOKS2025");
    programs({"usecheck", "drop-set"});
    removeFolder(shell);
    // User names, access level and year are not listed, so removal must leave them as kPrevious
    // had them.
    const LaunchImage expected = LaunchImage(kPrevious)
                                     .field(100, 100, "D:\\ACCOUNTS\\BOOKS2025")
                                     .field(200, 100, "BOOKS2025")
                                     .field(300, 50, "master.dat")
                                     .put(471, "0000");
    EXPECT_EQ(received["usecheck"], (Strings{expected.bytes}));
    // drop-set gets the very block that usecheck agreed to, so the folder checked and the folder
    // removed are the same one.
    EXPECT_EQ(received["drop-set"], (Strings{expected.bytes}));
    EXPECT_EQ(fake.programs.unloads(), (Strings{"usecheck", "drop-set"}));
    EXPECT_TRUE(reports.empty());
}

// The last column is blank throughout, because removal does not write the folder-open flag. Here
// go-back separates the two kinds of stop: '1' when a program could not be found, '0' when
// usecheck ran and did not agree.
const ChainCase kRemovalCases[] = {
    {"usecheck refuses", {{"usecheck", leaveFunctionCode("0001")}}, {}, {"usecheck"}, '0', ' '},
    {"usecheck leaves no number", {{"usecheck", leaveFunctionCode("ab12")}}, {}, {"usecheck"}, '0', ' '},
    {"usecheck missing", {}, {"usecheck"}, {"usecheck?"}, '1', ' '},
    {"drop-set missing", {}, {"drop-set"}, {"usecheck", "drop-set?"}, '1', ' '},
};

TEST_F(FolderSteps, RemovalStopsWhereItMust) {
    // Keyed by the case title: at() below throws for a title that has no entry, so a new row in
    // kRemovalCases needs one here too.
    const std::map<std::string, std::string> expectedCode = {{"usecheck refuses", "704"},
                                                             {"usecheck leaves no number", "704"},
                                                             {"usecheck missing", "030"},
                                                             {"drop-set missing", "030"}};
    for (const ChainCase& c : kRemovalCases) {
        SCOPED_TRACE(c.title);
        fake.programs.clearEvents();
        reports.clear();
        record.goBack.lower();
        typeFolderName("BOOKS2025");
        defineChain({"usecheck", "drop-set"}, c);
        removeFolder(shell);
        expectChain(c);
        // Exactly one code is expected: a usecheck that is not found gives 030 alone, without a
        // 704 after it.
        EXPECT_EQ(reportedErrors(), (Strings{expectedCode.at(c.title)}));
    }
}

}  // namespace
}  // namespace kv::support
