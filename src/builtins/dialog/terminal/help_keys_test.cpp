/*
 * Runs handleHelpKey on one browser without a terminal, through a table of inputs with the outcome
 * kind and note each must give. The browser has no page loaded, so the rows depend on neither
 * links nor history and none of them changes the state for the next.
 */
#include "builtins/dialog/terminal/help_keys.hpp"

#include <gtest/gtest.h>

namespace kv::dialog {
namespace {

TEST(HelpKeysTest, KeysThatCloseExplainOrSayWhyNot) {
    HelpBrowser browser("/nonexistent/kvalhp.chm", "D:/kvalhp.chm");  // an empty page: no links, no way back
    using Kind = HelpKeyOutcome::Kind;
    struct Case {
        Input input;
        Kind kind;
        const char* note;
    };
    const Case cases[] = {
        {Input::key(Input::Kind::Escape), Kind::Close, ""},
        {Input::function(10), Kind::Close, ""},
        {Input::key(Input::Kind::Closed), Kind::Close, ""},
        {Input::function(1), Kind::ShowKeys, ""},
        {Input::key(Input::Kind::Enter), Kind::Note, "No link selected: Tab selects one"},
        {Input::key(Input::Kind::Backspace), Kind::Note, "This is the first page"},
        {Input::key(Input::Kind::Down), Kind::None, ""},
        {Input::key(Input::Kind::Tab), Kind::None, ""},
        {Input::character(U'x'), Kind::None, ""},
    };
    for (const Case& c : cases) {
        const HelpKeyOutcome outcome = handleHelpKey(browser, c.input);
        EXPECT_EQ(outcome.kind, c.kind) << static_cast<int>(c.input.kind);
        // The input's kind is printed as a number on failure, to tell which row of the table
        // failed.
        EXPECT_EQ(outcome.note, c.note) << static_cast<int>(c.input.kind);
    }
}

}  // namespace
}  // namespace kv::dialog
