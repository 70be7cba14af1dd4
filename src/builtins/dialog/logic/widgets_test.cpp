/*
 * Checks the widget table through its public lookups, partly by rules that hold for every row,
 * partly by fixed examples. The loops over widgets() cover a new row without a change here, while
 * the key, help page and limit examples pin values that must be edited along with the table.
 */
#include "builtins/dialog/logic/widgets.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kv::dialog {
namespace {

TEST(Widgets, HotkeysAreUniqueAndShownInTheirLabels) {
    std::set<char> seen;
    for (const Widget& w : widgets()) {
        // insert() reports false when the letter is already in the set, so the second widget with
        // the same hotkey fails and is named by its label.
        EXPECT_TRUE(seen.insert(w.hotkey).second) << w.label;
        EXPECT_TRUE(hotkeyPosition(w).has_value()) << w.label;
        // The cast to unsigned char keeps the letter from being sign-extended when it is widened
        // to char32_t.
        EXPECT_EQ(widgetForHotkey(static_cast<unsigned char>(w.hotkey)), w.id);
    }
}

// Guards both directions: a request without a button could not be raised from the dialog, and two
// buttons for one request would give it two places in the focus order.
TEST(Widgets, EveryRequestHasExactlyOneButton) {
    for (Request r : allRequests()) {
        int buttons = 0;
        // Fields and the list hold an empty optional, which equals no request, so they add 0 to
        // the count.
        for (const Widget& w : widgets()) buttons += w.request == r ? 1 : 0;
        EXPECT_EQ(buttons, 1) << static_cast<int>(r);
    }
}

TEST(Widgets, KeysReachTheirButtons) {
    struct Case {
        char32_t letter;
        WidgetId id;
    };
    // Both 'x' and 'X' are listed because the lookup ignores letter case; the digits show that a
    // hotkey need not be a letter.
    const Case cases[] = {
        {'x', WidgetId::Exit},       {'X', WidgetId::Exit},     {'s', WidgetId::Show},
        {'h', WidgetId::Change},     {'o', WidgetId::Open},     {'r', WidgetId::Refresh},
        {'n', WidgetId::New},        {'v', WidgetId::Remove},   {'1', WidgetId::Transfer1},
        {'6', WidgetId::Transfer6},  {'a', WidgetId::AuxMenu},  {'i', WidgetId::PickRun},
        {'u', WidgetId::PostOut},    {'t', WidgetId::PostTot},  {'k', WidgetId::Kv1Kv2},
        {'e', WidgetId::Personnel},  {'d', WidgetId::Document}, {'f', WidgetId::PdfTool},
        {'b', WidgetId::NumberCopy},
    };
    for (const Case& c : cases) EXPECT_EQ(widgetForHotkey(c.letter), c.id) << static_cast<char>(c.letter);
    // No row uses 'z' or F7, so these lookups must come back empty rather than fall to some
    // default part.
    EXPECT_EQ(widgetForHotkey('z'), std::nullopt);
    EXPECT_EQ(widgetForFunctionKey(10), WidgetId::Exit);
    EXPECT_EQ(widgetForFunctionKey(5), WidgetId::Refresh);
    EXPECT_EQ(widgetForFunctionKey(7), std::nullopt);
}

TEST(Widgets, HelpTopicsNameTheFocusedPart) {
    EXPECT_EQ(widget(WidgetId::DataPath).helpTopic, "datapath.htm");
    EXPECT_EQ(widget(WidgetId::FolderList).helpTopic, "folders.htm");
    EXPECT_EQ(widget(WidgetId::FolderName).helpTopic, "newfolder.htm");
    EXPECT_EQ(widget(WidgetId::Transfer3).helpTopic, "functions.htm");
    EXPECT_EQ(widget(WidgetId::Exit).helpTopic, "main.htm");
    for (const Widget& w : widgets()) EXPECT_LE(w.helpTopic.size(), 32u);  // the topic field
}

// Fields take no more than the shell keeps of them: the settings value's 60
// characters (offset 75 of the request block, up to 135), the 40 of a
// folder name, the data block's digits.
TEST(Widgets, FieldsTakeWhatTheShellKeeps) {
    const std::pair<WidgetId, std::size_t> limits[] = {{WidgetId::DataPath, 60},
                                                       {WidgetId::FolderName, 40},
                                                       {WidgetId::FunctionCode, 4},
                                                       {WidgetId::DialogNumber, 10}};
    for (const auto& [field, limit] : limits) EXPECT_EQ(typedLimit(field), limit) << widget(field).label;
    EXPECT_EQ(fieldFullNote(WidgetId::DataPath), "Data path holds at most 60 characters.");
    EXPECT_EQ(fieldFullNote(WidgetId::FolderName), "Folder name holds at most 40 characters.");
}

}  // namespace
}  // namespace kv::dialog
