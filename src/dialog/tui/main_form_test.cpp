/*
 * Drives MainForm with keys and clicks, without a terminal, and checks the outcome it returns and
 * what it writes to the data block. The form and the block are separate: a change to the block
 * reaches the form only through load, and the user's input reaches the block only through store.
 * Tests that look at block fields therefore call store first.
 */
#include "dialog/tui/main_form.hpp"

#include <gtest/gtest.h>

namespace kv::tui {
namespace {

using K = Input::Kind;

// Starts each test with three listed folders, the first of them selected, and a blank folder name.
class TuiMainForm : public ::testing::Test {
protected:
    void SetUp() override {
        block.clear();
        const char* names[] = {"NORTHWIND", "BOOKS2024", "CASH"};
        for (int i = 0; i < 3; ++i) block.folderList[i].set(names[i]);
        block.folderCount.setValue(3);
        form.load(block);
    }
    Outcome press(const Input& input) { return form.handle(input, layout); }

    DataBlock block;
    MainForm form;
    // The same layout serves to place the clicks and to interpret them, so the click tests do not
    // depend on fixed screen positions.
    Layout layout = computeLayout(24, 80);
};

// New and Remove are not in the table, since they may answer with a note or a question instead of
// raising at once.
TEST_F(TuiMainForm, ButtonsAndKeysRaiseTheirRequests) {
    struct Case { Input input; Request request; };
    const Case cases[] = {
        {Input::function(10), Request::Exit},       {Input::alt('x'), Request::Exit},
        {Input::function(5), Request::FolderList},  {Input::alt('s'), Request::DataPath},
        {Input::alt('h'), Request::PathChange},     {Input::alt('o'), Request::OpenFolder},
        {Input::alt('3'), Request::Transfer3},      {Input::alt('i'), Request::PickRun},
        {Input::alt('u'), Request::PostOut},        {Input::alt('t'), Request::PostTot},
        {Input::alt('k'), Request::Kv1Kv2},         {Input::alt('e'), Request::Personnel},
        {Input::alt('d'), Request::Document},       {Input::alt('f'), Request::PdfTool},
        {Input::alt('b'), Request::NumberCopy},     {Input::alt('a'), Request::AuxMenu},
    };
    // One form takes all the keys in turn, so each must work wherever the one before left the
    // focus. Alt+O can raise its request because a folder is selected.
    for (const Case& c : cases) {
        const Outcome o = press(c.input);
        EXPECT_EQ(o.kind, Outcome::Kind::Raise) << static_cast<int>(c.request);
        EXPECT_EQ(o.request, c.request);
    }
}

TEST_F(TuiMainForm, EnterOnTheListOpensTheSelectedFolderAndStoresItsIndex) {
    ASSERT_EQ(form.focus(), WidgetId::FolderList);
    press(Input::key(K::Down));
    press(Input::key(K::Down));
    const Outcome o = press(Input::key(K::Enter));
    EXPECT_EQ(o.kind, Outcome::Kind::Raise);
    EXPECT_EQ(o.request, Request::OpenFolder);
    form.store(block);
    // Two steps down from the first entry reach position 2, which is stored 1-based as 3.
    EXPECT_EQ(block.listIndex.view(), "0003");
    EXPECT_EQ(block.folderName.trimmed(), "CASH");  // the chosen folder fills the name
}

TEST_F(TuiMainForm, ClicksSelectAndDoubleClicksOpen) {
    const Box& rows = layout.box(WidgetId::FolderList);
    EXPECT_EQ(press(Input::click(rows.row + 1, rows.col + 2)).kind, Outcome::Kind::None);
    ASSERT_TRUE(form.folders().selected());
    // Positions in the list count from 0, so the second row is 1.
    EXPECT_EQ(*form.folders().selected(), 1u);
    // The last argument makes it a double click, which opens the folder instead of only selecting
    // it.
    const Outcome o = press(Input::click(rows.row + 2, rows.col + 2, true));
    EXPECT_EQ(o.request, Request::OpenFolder);
    const Box& exit = layout.box(WidgetId::Exit);
    EXPECT_EQ(press(Input::click(exit.row, exit.col)).request, Request::Exit);
}

TEST_F(TuiMainForm, RemoveWithoutANameAsksAboutTheHighlightedFolder) {
    const Outcome ask = press(Input::alt('v'));
    EXPECT_EQ(ask.kind, Outcome::Kind::Confirm);
    EXPECT_NE(ask.text.find("NORTHWIND"), std::string::npos);
    // The name must reach the block as well, since the highlighted folder was never typed in.
    form.store(block);
    EXPECT_EQ(block.folderName.trimmed(), "NORTHWIND");
}

TEST_F(TuiMainForm, RemoveAsksFirstAndNeedsAName) {
    block.folderCount.setValue(0);
    form.load(block);
    // With no folder listed there is no highlighted one to fall back on, so the form explains
    // instead of asking.
    EXPECT_EQ(press(Input::alt('v')).kind, Outcome::Kind::Note);
    block.folderCount.setValue(3);
    form.load(block);
    press(Input::key(K::Down));  // BOOKS2024, also into the folder name
    const Outcome ask = press(Input::alt('v'));
    EXPECT_EQ(ask.kind, Outcome::Kind::Confirm);
    EXPECT_NE(ask.text.find("BOOKS2024"), std::string::npos);
    EXPECT_EQ(ask.request, Request::RemoveFolder);  // raised on yes
}

TEST_F(TuiMainForm, NewNeedsANameAndStoresWhatWasTyped) {
    // Unlike Remove, New does not borrow the highlighted name: NORTHWIND is selected here and the
    // answer is still a note.
    EXPECT_EQ(press(Input::alt('n')).kind, Outcome::Kind::Note);
    // The focus must be in the name field before typing; on the list, a letter is a jump to a
    // folder.
    press(Input::alt('m'));
    ASSERT_EQ(form.focus(), WidgetId::FolderName);
    for (char32_t c : std::u32string_view(U"BOOKS2025")) press(Input::character(c));
    EXPECT_EQ(press(Input::alt('n')).request, Request::NewFolder);
    form.store(block);
    EXPECT_EQ(block.folderName.trimmed(), "BOOKS2025");
}

// The stored fields are filled with leading zeros to their full widths of 4 and 10 digits.
TEST_F(TuiMainForm, FunctionCodeAndDialogNumberAreStoredAsRightAlignedDigits) {
    press(Input::alt('c'));
    for (char32_t c : std::u32string_view(U"42")) press(Input::character(c));
    press(Input::alt('g'));
    for (char32_t c : std::u32string_view(U"123")) press(Input::character(c));
    form.store(block);
    EXPECT_EQ(block.functionCode.view(), "0042");
    EXPECT_EQ(block.dialogNumber.view(), "0000000123");
}

TEST_F(TuiMainForm, AuxMenuSuppliesItsCodeOnlyWhenNoneWasTyped) {
    press(Input::alt('a'));
    form.store(block);
    EXPECT_EQ(block.functionCode.view(), "0701");
    // Replaces the 0701 stored above by a code of the block's own, which the same key must then
    // leave alone.
    block.functionCode.setValue(12);
    form.load(block);
    press(Input::alt('a'));
    form.store(block);
    EXPECT_EQ(block.functionCode.view(), "0012");
}

TEST_F(TuiMainForm, UntouchedFieldsAreNotRewritten) {
    // The byte 0xFF is not valid UTF-8, so a path that was decoded and encoded again could come
    // back changed.
    block.dataPath.set("D:\\\xFF");
    // Load selects the first folder and store writes that as index 1; any other starting value
    // would make the blocks differ.
    block.listIndex.setValue(1);  // the selection, stored back as it was
    form.load(block);
    DataBlock copy = block;
    form.store(copy);
    EXPECT_TRUE(rawView(copy) == rawView(block));
}

TEST_F(TuiMainForm, FocusAndSelectionSurviveTheNextCall) {
    press(Input::key(K::Down));
    press(Input::key(K::Tab));
    ASSERT_EQ(form.focus(), WidgetId::Open);
    // The selection was not stored in the block, so the form itself has to remember BOOKS2024
    // across the load.
    block.folderList[0].set("AAA");  // the shell rescanned meanwhile
    form.load(block);
    EXPECT_EQ(form.focus(), WidgetId::Open);
    EXPECT_EQ(form.folders().selectedEntry()->name, "BOOKS2024");
}

TEST_F(TuiMainForm, TabCyclesThroughEveryPart) {
    // As many Tabs as there are widgets lead back to the start, however many there are.
    for (std::size_t i = 0; i < widgets().size(); ++i) press(Input::key(K::Tab));
    EXPECT_EQ(form.focus(), WidgetId::FolderList);
    press(Input::key(K::BackTab));
    // One step back from the list wraps round to the last part in the Tab order.
    EXPECT_EQ(form.focus(), WidgetId::Change);
}

TEST_F(TuiMainForm, HelpNamesTheFocusedPart) {
    EXPECT_EQ(press(Input::function(1)).text, "folders.htm");
    // Alt+P moves the focus to the data path, and the help page changes with it.
    press(Input::alt('p'));
    EXPECT_EQ(press(Input::function(1)).text, "datapath.htm");
}

TEST_F(TuiMainForm, AnEmptyListCannotBeOpened) {
    // The three names are still in the block; the count alone makes the list empty.
    block.folderCount.setValue(0);
    form.load(block);
    EXPECT_EQ(press(Input::key(K::Enter)).kind, Outcome::Kind::Note);
    form.store(block);
    EXPECT_EQ(block.listIndex.view(), "0000");
}

}  // namespace
}  // namespace kv::tui
