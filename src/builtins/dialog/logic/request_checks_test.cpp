/*
 * Runs the dialog's checks against a small folder list and compares both results of each: the
 * outcome, and the fields the check may have changed. The fixture fills a data block with two
 * folders and loads a FolderSelection from it, so the tests work without a shell or a disk folder.
 * One test walks a table of button presses, one covers Open and F1, and one follows the selection
 * through a reloaded list. After a change to the block a test has to call load again, since the
 * checks are given the selection and not the block.
 */
#include "builtins/dialog/logic/request_checks.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kv::dialog {
namespace {

// One button press: the fields before it, the outcome expected and the fields after it. A row with
// a raise or a question names its request; a row with a note leaves it empty, and the loop then
// skips that comparison.
struct CheckCase {
    const char* what;
    WidgetId button;
    FormValues typed;
    Outcome::Kind kind;
    std::optional<Request> request;  ///< of a raise or a question
    const char* title;               ///< of a note: "Error 603"; "" for a plain note
    // An empty text is found in every string, so rows that raise a request put "" here.
    const char* says;                ///< part of the note's or question's text
    // The loop reads the folder name and the function code from this; the path and the two flags
    // are not compared.
    FormValues after;                ///< the fields as the check leaves them
};

// GoogleTest builds a new fixture for each test, so a test may rewrite the block and the selection
// without disturbing the others.
class RequestChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        block.clear();
        const char* names[] = {"NORTHWIND", "BOOKS2024"};
        for (int i = 0; i < 2; ++i) block.folderList[i].set(names[i]);
        block.folderCount.setValue(2);
        // The index counts from 1: 2 selects BOOKS2024, the folder that Remove is expected to take
        // when no name is typed.
        block.listIndex.setValue(2);
        // Must follow the lines above, because the selection is filled from what the block holds
        // at this call.
        folders.load(block);
    }
    DataBlock block;
    FolderSelection folders;
};

TEST_F(RequestChecksTest, RefusalsInTheShellsWordsBeforeAnythingIsRaised) {
    using K = Outcome::Kind;
    // Each set of fields is path, folder name, function code and then the two flags, path first;
    // rows that leave the flags out get true for both. So "true, false" marks a folder name the
    // code page could not hold, and "false, true" such a path. The literals with \xF3 and \xD3 are
    // split in two because the letter D is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    const CheckCase cases[] = {
        {"change without a path",
         WidgetId::Change,
         {"", "", "0000"},
         K::Note,
         {},
         "",
         "Enter a data path first",
         {"", "", "0000"}},
        {"change",
         WidgetId::Change,
         {"D:\\X", "", "0000"},
         K::Raise,
         Request::PathChange,
         "",
         "",
         {"D:\\X", "", "0000"}},
        {"new without a name",
         WidgetId::New,
         {"", "   ", "0000"},
         K::Note,
         {},
         "",
         "Folder name",
         {"", "   ", "0000"}},
        {"new with a bad name",
         WidgetId::New,
         {"", "A*B", "0000"},
         K::Note,
         {},
         "Error 603",
         "may not contain",
         {"", "A*B", "0000"}},
        {"new, listed in another case",
         WidgetId::New,
         {"", "northwind", "0000"},
         K::Note,
         {},
         "Error 603",
         "already exists",
         {"", "northwind", "0000"}},
        {"new",
         WidgetId::New,
         {"", "BOOKS2026", "0000"},
         K::Raise,
         Request::NewFolder,
         "",
         "",
         {"", "BOOKS2026", "0000"}},
        {"remove takes the selected folder",
         WidgetId::Remove,
         {"", "", "0000"},
         K::Confirm,
         Request::RemoveFolder,
         "",
         "Remove the data folder BOOKS2024",
         {"", "BOOKS2024", "0000"}},
        {"remove of a folder not listed",
         WidgetId::Remove,
         {"", "CASH", "0000"},
         K::Note,
         {},
         "Error 704",
         "No data folder CASH",
         {"", "CASH", "0000"}},
        {"aux menu supplies 0701",
         WidgetId::AuxMenu,
         {"", "", "0000"},
         K::Raise,
         Request::AuxMenu,
         "",
         "",
         {"", "", "0701"}},
        {"aux menu refused, code back to 0000",
         WidgetId::AuxMenu,
         {"", "", "1299"},
         K::Note,
         {},
         "Error 852",
         "needs function code 0701",
         {"", "", "0000"}},
        {"a program button",
         WidgetId::PickRun,
         {"", "", "0042"},
         K::Raise,
         Request::PickRun,
         "",
         "",
         {"", "", "0042"}},
        // Typed digits read as the shell stores them: right-aligned with zeros.
        {"aux menu with 701 typed",
         WidgetId::AuxMenu,
         {"", "", "701"},
         K::Raise,
         Request::AuxMenu,
         "",
         "",
         {"", "", "0701"}},
        {"aux menu with 701 and a blank",
         WidgetId::AuxMenu,
         {"", "", "701 "},
         K::Raise,
         Request::AuxMenu,
         "",
         "",
         {"", "", "0701"}},
        {"a program button, 42 typed",
         WidgetId::PickRun,
         {"", "", "42"},
         K::Raise,
         Request::PickRun,
         "",
         "",
         {"", "", "0042"}},
        {"a cleared function code",
         WidgetId::PickRun,
         {"", "", ""},
         K::Raise,
         Request::PickRun,
         "",
         "",
         {"", "", "0000"}},
        // Names the list could never show, or that would become another folder.
        {"new with a dot",
         WidgetId::New,
         {"", "A.B", "0000"},
         K::Note,
         {},
         "Error 603",
         "may not contain a dot",
         {"", "A.B", "0000"}},
        {"new with two blanks",
         WidgetId::New,
         {"", "JAN  2026", "0000"},
         K::Note,
         {},
         "Error 603",
         "two blanks in a row",
         {"", "JAN  2026", "0000"}},
        {"new with a leading blank",
         WidgetId::New,
         {"", " BOOKS", "0000"},
         K::Note,
         {},
         "Error 603",
         "may not begin with a blank",
         {"", " BOOKS", "0000"}},
        {"new named as a device",
         WidgetId::New,
         {"", "lpt1.txt", "0000"},
         K::Note,
         {},
         "Error 603",
         "name devices, not folders",
         {"", "lpt1.txt", "0000"}},
        {"new with trailing blanks",
         WidgetId::New,
         {"", "BOOKS2026   ", "0000"},
         K::Raise,
         Request::NewFolder,
         "",
         "",
         {"", "BOOKS2026   ", "0000"}},
        {"remove with two blanks",
         WidgetId::Remove,
         {"", "BOOKS2024  X", "0000"},
         K::Note,
         {},
         "Error 704",
         "two blanks in a row",
         {"", "BOOKS2024  X", "0000"}},
        // Typed characters the system's code page cannot hold ("Łódź" on 1252, '?' in the bytes).
        {"new, a name the code page cannot hold",
         WidgetId::New,
         {"",
          "?\xF3"
          "d?",
          "0000", true, false},
         K::Note,
         {},
         "Error 603",
         "only characters of the system's code page",
         {"",
          "?\xF3"
          "d?",
          "0000"}},
        {"remove, a name the code page cannot hold",
         WidgetId::Remove,
         {"",
          "?\xF3"
          "d?",
          "0000", true, false},
         K::Note,
         {},
         "Error 704",
         "only characters of the system's code page",
         {"",
          "?\xF3"
          "d?",
          "0000"}},
        {"change, a path the code page cannot hold",
         WidgetId::Change,
         {"C:\\?\xD3"
          "D?",
          "", "0000", false, true},
         K::Note,
         {},
         "",
         "only characters of the system's code page",
         {"C:\\?\xD3"
          "D?",
          "", "0000"}},
    };
    for (const CheckCase& c : cases) {
        // The check gets a copy it can change, as the table is const: "701" goes in and "0701"
        // comes out.
        FormValues values = c.typed;
        const Outcome outcome = checkedRequest(c.button, values, folders);
        // The row's description is printed with a failure, since all rows share these lines.
        EXPECT_EQ(outcome.kind, c.kind) << c.what;
        if (c.request) {
            EXPECT_EQ(outcome.request, *c.request) << c.what;
        }
        // An empty title matters as much as a code: it shows that a prompt such as "Enter a data
        // path first" is not presented as an error.
        EXPECT_EQ(outcome.title, c.title) << c.what;
        EXPECT_NE(outcome.text.find(c.says), std::string::npos) << c.what << ": " << outcome.text;
        // These two also guard the rows where nothing may change: "BOOKS2026   " is accepted with
        // its blanks left in the field, although the check itself works on the trimmed name.
        EXPECT_EQ(values.folderName, c.after.folderName) << c.what;
        EXPECT_EQ(values.functionCode, c.after.functionCode) << c.what;
    }
}

// The same request is tried with the fixture's selection and with an empty one, then the list is
// filled to its limit to see F1 change from a help page to a note.
TEST_F(RequestChecksTest, OpenNeedsAListedFolderAndF1OnAFullListExplainsIt) {
    FormValues values;
    EXPECT_EQ(checkedRequest(WidgetId::Open, values, folders).request, Request::OpenFolder);
    // A FolderSelection that was never loaded has no selected entry, which is the case of an empty
    // list.
    EXPECT_EQ(checkedRequest(WidgetId::Open, values, FolderSelection()).kind, Outcome::Kind::Note);

    EXPECT_EQ(helpFor(WidgetId::FolderList, folders).kind, Outcome::Kind::Help);
    EXPECT_EQ(helpFor(WidgetId::FolderList, folders).text, "folders.htm");
    // The numbers serve as distinct names for every place in the list, replacing the fixture's two
    // folders.
    for (std::size_t i = 0; i < kFolderListEntries; ++i) block.folderList[i].set(std::to_string(i));
    // The count is what makes the list full: it now equals the number of places.
    block.folderCount.setValue(kFolderListEntries);
    folders.load(block);
    const Outcome full = helpFor(WidgetId::FolderList, folders);
    EXPECT_EQ(full.kind, Outcome::Kind::Note);
    EXPECT_NE(full.text.find("at most 300"), std::string::npos);
    // The list is still full here, yet another part keeps its own help page.
    EXPECT_EQ(helpFor(WidgetId::DataPath, folders).text, "datapath.htm");
}

// A refresh can move folders to other places. The selection has to stay on the folder the clerk
// chose, or Open and Remove would act on its neighbour.
TEST_F(RequestChecksTest, TheSelectionIsKeptByNameAcrossANewList) {
    // Stops the test if the starting point is wrong, as the rest would then prove nothing.
    ASSERT_EQ(folders.selectedEntry()->name, "BOOKS2024");
    block.folderList[0].set("ALPHA");
    block.folderList[1].set("BOOKS2024");
    block.folderList[2].set("NORTHWIND");
    block.folderCount.setValue(3);
    block.listIndex.setValue(1);  // the index alone would say ALPHA
    folders.load(block);
    EXPECT_EQ(folders.selectedEntry()->name, "BOOKS2024");
    // Writes the place back by name: BOOKS2024 is second in the new list, so the 1 set above
    // becomes 0002.
    folders.store(block);
    EXPECT_EQ(block.listIndex.view(), "0002");
}

}  // namespace
}  // namespace kv::dialog
