#include "builtins/dialog/terminal/main_form.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kv::dialog {
namespace {

using K = Input::Kind;

class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        block.clear();
        const char* names[] = {"NORTHWIND", "BOOKS2024", "CASH"};
        for (int i = 0; i < 3; ++i) block.folderList[i].set(names[i]);
        block.folderCount.setValue(3);
        block.dataPath.set("D:\\PAYROLL");
        form.load(block);
    }
    Outcome press(const Input& input) { return form.handle(input, layout); }
    void type(std::u32string_view text) {
        for (char32_t c : text) press(Input::character(c));
    }

    DataBlock block;
    MainForm form;
    Layout layout = computeLayout(24, 80);
};

TEST_F(MainFormTest, ButtonsAndKeysRaiseTheirRequests) {
    struct Case {
        Input input;
        Request request;
    };
    const Case cases[] = {
        {Input::function(10), Request::Exit},      {Input::alt('x'), Request::Exit},
        {Input::function(5), Request::FolderList}, {Input::alt('s'), Request::DataPath},
        {Input::alt('h'), Request::PathChange},    {Input::alt('o'), Request::OpenFolder},
        {Input::alt('3'), Request::Transfer3},     {Input::alt('i'), Request::PickRun},
        {Input::alt('u'), Request::PostOut},       {Input::alt('t'), Request::PostTot},
        {Input::alt('k'), Request::Kv1Kv2},        {Input::alt('e'), Request::Personnel},
        {Input::alt('d'), Request::Document},      {Input::alt('f'), Request::PdfTool},
        {Input::alt('b'), Request::NumberCopy},    {Input::alt('a'), Request::AuxMenu},
    };
    for (const Case& c : cases) {
        const Outcome o = press(c.input);
        EXPECT_EQ(o.kind, Outcome::Kind::Raise) << static_cast<int>(c.request);
        EXPECT_EQ(o.request, c.request);
    }
}

TEST_F(MainFormTest, EnterOnTheListOpensTheSelectedFolderAndStoresItsIndex) {
    ASSERT_EQ(form.focus(), WidgetId::FolderList);
    press(Input::key(K::Down));
    press(Input::key(K::Down));
    const Outcome o = press(Input::key(K::Enter));
    EXPECT_EQ(o.kind, Outcome::Kind::Raise);
    EXPECT_EQ(o.request, Request::OpenFolder);
    form.store(block);
    EXPECT_EQ(block.listIndex.view(), "0003");
    EXPECT_EQ(block.folderName.trimmed(), "CASH");  // the chosen folder fills the name
}

TEST_F(MainFormTest, ClicksSelectAndDoubleClicksOpen) {
    const Box& rows = layout.box(WidgetId::FolderList);
    EXPECT_EQ(press(Input::click(rows.row + 1, rows.col + 2)).kind, Outcome::Kind::None);
    ASSERT_TRUE(form.folders().selected());
    EXPECT_EQ(*form.folders().selected(), 1u);
    const Outcome o = press(Input::click(rows.row + 2, rows.col + 2, true));
    EXPECT_EQ(o.request, Request::OpenFolder);
    const Box& exit = layout.box(WidgetId::Exit);
    EXPECT_EQ(press(Input::click(exit.row, exit.col)).request, Request::Exit);
}

TEST_F(MainFormTest, RemoveWithoutANameAsksAboutTheHighlightedFolder) {
    const Outcome ask = press(Input::alt('v'));
    EXPECT_EQ(ask.kind, Outcome::Kind::Confirm);
    EXPECT_NE(ask.text.find("NORTHWIND"), std::string::npos);
    form.store(block);
    EXPECT_EQ(block.folderName.trimmed(), "NORTHWIND");
}

TEST_F(MainFormTest, RemoveAsksFirstAndNeedsAName) {
    block.folderCount.setValue(0);
    form.load(block);
    EXPECT_EQ(press(Input::alt('v')).kind, Outcome::Kind::Note);
    block.folderCount.setValue(3);
    form.load(block);
    press(Input::key(K::Down));  // BOOKS2024, also into the folder name
    const Outcome ask = press(Input::alt('v'));
    EXPECT_EQ(ask.kind, Outcome::Kind::Confirm);
    EXPECT_NE(ask.text.find("BOOKS2024"), std::string::npos);
    EXPECT_EQ(ask.request, Request::RemoveFolder);  // raised on yes
}

TEST_F(MainFormTest, NewNeedsANameAndStoresWhatWasTyped) {
    EXPECT_EQ(press(Input::alt('n')).kind, Outcome::Kind::Note);
    press(Input::alt('m'));
    ASSERT_EQ(form.focus(), WidgetId::FolderName);
    for (char32_t c : std::u32string_view(U"BOOKS2025")) press(Input::character(c));
    EXPECT_EQ(press(Input::alt('n')).request, Request::NewFolder);
    form.store(block);
    EXPECT_EQ(block.folderName.trimmed(), "BOOKS2025");
}

TEST_F(MainFormTest, FunctionCodeAndDialogNumberAreStoredAsRightAlignedDigits) {
    press(Input::alt('c'));
    for (char32_t c : std::u32string_view(U"42")) press(Input::character(c));
    press(Input::alt('g'));
    for (char32_t c : std::u32string_view(U"123")) press(Input::character(c));
    form.store(block);
    EXPECT_EQ(block.functionCode.view(), "0042");
    EXPECT_EQ(block.dialogNumber.view(), "0000000123");
}

TEST_F(MainFormTest, AuxMenuSuppliesItsCodeOnlyWhenNoneWasTypedAndSaysWhichItNeeds) {
    EXPECT_EQ(press(Input::alt('a')).kind, Outcome::Kind::Raise);
    form.store(block);
    EXPECT_EQ(block.functionCode.view(), "0701");
    block.functionCode.setValue(12);
    form.load(block);
    const Outcome refused = press(Input::alt('a'));
    EXPECT_EQ(refused.kind, Outcome::Kind::Note);
    EXPECT_EQ(refused.title, "Error 852");
    EXPECT_NE(refused.text.find("function code 0701"), std::string::npos) << refused.text;
    // Refused before the shell sees it, the code still goes back to 0000 as
    // after every request.
    form.store(block);
    EXPECT_EQ(block.functionCode.view(), "0000");
    EXPECT_EQ(form.editor(WidgetId::FunctionCode).bytes(), "0000");
}

TEST_F(MainFormTest, EnterInAFieldAppliesIt) {
    struct Case {
        char hotkey;
        std::u32string typed;
        std::optional<Request> raised;  ///< none: the focus moves on
    };
    const Case cases[] = {
        {'p', U"D:\\OTHER", Request::PathChange},
        {'m', U"BOOKS2026", Request::NewFolder},
        {'g', U"42", Request::NumberCopy},
        {'c', U"12", std::nullopt},
    };
    for (const Case& c : cases) {
        press(Input::alt(c.hotkey));
        type(c.typed);
        const WidgetId field = form.focus();
        const Outcome o = press(Input::key(K::Enter));
        if (c.raised) {
            EXPECT_EQ(o.kind, Outcome::Kind::Raise) << c.hotkey << " " << o.text;
            EXPECT_EQ(o.request, *c.raised) << c.hotkey;
        } else {
            EXPECT_EQ(o.kind, Outcome::Kind::None);
            EXPECT_NE(form.focus(), field);
        }
    }
}

TEST_F(MainFormTest, RefusalsAreSaidInWordsBeforeAnythingIsAsked) {
    struct Case {
        char button;
        std::u32string name;
        const char* title;
        const char* says;
    };
    const Case cases[] = {
        {'n', U"A/B", "Error 603", "may not contain \\ / : * ? \" < > or |."},
        {'n', U"..", "Error 603", "may not be . or .."},
        {'n', U"\"Q\"", "Error 603", "may not contain"},
        {'n', U"NEW.", "Error 603", "may not end with a dot or a blank."},
        {'n', U"books2024", "Error 603", "A data folder books2024 already exists."},
        {'v', U"NOPE", "Error 704", "No data folder NOPE exists."},
        {'v', U"..", "Error 704", "may not be . or .."},
    };
    for (const Case& c : cases) {
        press(Input::alt('m'));
        type(c.name);  // replaces what the field held: it was entered selected
        const Outcome o = press(Input::alt(c.button));
        EXPECT_EQ(o.kind, Outcome::Kind::Note) << c.says;
        EXPECT_EQ(o.title, c.title) << c.says;
        EXPECT_NE(o.text.find(c.says), std::string::npos) << o.text;
    }
    press(Input::alt('p'));
    press(Input::key(K::Backspace));  // the selected path goes as a whole
    EXPECT_EQ(press(Input::alt('h')).text, "Enter a data path first.");
}

TEST_F(MainFormTest, AFolderNameTakesAtMostFortyCharactersTyped) {
    press(Input::alt('m'));
    type(std::u32string(45, U'X'));
    form.store(block);
    EXPECT_EQ(block.folderName.trimmed(), std::string(40, 'X'));
}

// Fields take no more than the shell keeps; the key that finds a field full
// is told (the terminal dialog says so on its status line).
TEST_F(MainFormTest, TypingStopsVisiblyAtWhatTheShellKeeps) {
    const std::pair<char, std::size_t> fields[] = {{'p', 60}, {'m', 40}};
    for (const auto& [hotkey, limit] : fields) {
        press(Input::alt(hotkey));
        type(std::u32string(limit, U'X'));
        EXPECT_FALSE(form.typingStopped());
        press(Input::character(U'Y'));
        EXPECT_TRUE(form.typingStopped());
        EXPECT_EQ(form.editor(form.focus()).bytes(), std::string(limit, 'X'));
        press(Input::key(K::Backspace));
        EXPECT_FALSE(form.typingStopped());
    }
    // Never cut inside a UTF-8 character: a two-byte letter at byte 40 is not taken.
    press(Input::alt('m'));
    type(std::u32string(39, U'X') + U"\u00e9");
    EXPECT_EQ(form.editor(WidgetId::FolderName).bytes(), std::string(39, 'X'));
    EXPECT_TRUE(form.typingStopped());
}

TEST_F(MainFormTest, ATypedFunctionCodeIsReadRightAligned) {
    press(Input::alt('c'));
    type(U"701");
    EXPECT_EQ(press(Input::alt('a')).kind, Outcome::Kind::Raise);
    EXPECT_EQ(form.editor(WidgetId::FunctionCode).bytes(), "0701");  // shown as stored
    form.store(block);
    EXPECT_EQ(block.functionCode.view(), "0701");
}

TEST_F(MainFormTest, CtrlCAsksBeforeLeaving) {
    const Outcome o = press(Input::key(K::Interrupt));
    EXPECT_EQ(o.kind, Outcome::Kind::Confirm);
    EXPECT_EQ(o.request, Request::Exit);
    EXPECT_EQ(o.text, "Leave the shell?");
}

TEST_F(MainFormTest, HelpOnAFullListSaysWhyFoldersAreMissing) {
    for (std::size_t i = 0; i < kFolderListEntries; ++i)
        block.folderList[i].set('F' + std::to_string(1000 + i));
    block.folderCount.setValue(kFolderListEntries);
    form.load(block);
    EXPECT_TRUE(form.folders().full());
    const Outcome o = press(Input::function(1));
    EXPECT_EQ(o.kind, Outcome::Kind::Note);
    EXPECT_NE(o.text.find("at most 300 data folders"), std::string::npos) << o.text;
}

TEST_F(MainFormTest, UntouchedFieldsAreNotRewritten) {
    block.dataPath.set("D:\\\xFF");
    block.listIndex.setValue(1);  // the selection, stored back as it was
    form.load(block);
    DataBlock copy = block;
    form.store(copy);
    EXPECT_TRUE(rawView(copy) == rawView(block));
}

TEST_F(MainFormTest, FocusAndSelectionSurviveTheNextCall) {
    press(Input::key(K::Down));
    press(Input::key(K::Tab));
    ASSERT_EQ(form.focus(), WidgetId::Open);
    block.folderList[0].set("AAA");  // the shell rescanned meanwhile
    form.load(block);
    EXPECT_EQ(form.focus(), WidgetId::Open);
    EXPECT_EQ(form.folders().selectedEntry()->name, "BOOKS2024");
}

TEST_F(MainFormTest, TabCyclesThroughEveryPart) {
    for (std::size_t i = 0; i < widgets().size(); ++i) press(Input::key(K::Tab));
    EXPECT_EQ(form.focus(), WidgetId::FolderList);
    press(Input::key(K::BackTab));
    EXPECT_EQ(form.focus(), WidgetId::Change);
}

TEST_F(MainFormTest, HelpNamesTheFocusedPart) {
    EXPECT_EQ(press(Input::function(1)).text, "folders.htm");
    press(Input::alt('p'));
    EXPECT_EQ(press(Input::function(1)).text, "datapath.htm");
}

TEST_F(MainFormTest, AnEmptyListCannotBeOpened) {
    block.folderCount.setValue(0);
    form.load(block);
    EXPECT_EQ(press(Input::key(K::Enter)).kind, Outcome::Kind::Note);
    form.store(block);
    EXPECT_EQ(block.listIndex.view(), "0000");
}

}  // namespace
}  // namespace kv::dialog
