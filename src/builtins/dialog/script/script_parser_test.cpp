/*
 * Feeds script text to the parser and checks the resulting lines, or the line number and exact
 * wording of the error. Single instructions and malformed scripts are tables of cases, so a new
 * rule usually needs just one more row. The last tests go through real files in a temporary folder
 * to cover loading as well as parsing.
 */
#include "builtins/dialog/script/script_parser.hpp"

#include <gtest/gtest.h>

#include "support/temporary_folder.hpp"

namespace kv {
namespace {

using Kind = ScriptLine::Kind;

// What one line must parse to. The name stays empty for a select line, which refers to neither a
// field nor a request.
struct GoodLine {
    std::string text;
    Kind kind;
    std::string name;  // field or request
    std::string value;
};

TEST(ScriptParser, ReadsEachKindOfLine) {
    // The less obvious rows: blanks inside a text value survive, a text field accepts an empty
    // value, ten digits exactly fill the dialog number, and tabs, extra spaces and a trailing CR
    // around the parts are ignored.
    const GoodLine cases[] = {
        {"set data-path D:\\ACCOUNTS", Kind::Set, "data-path", "D:\\ACCOUNTS"},
        {"set folder-name BOOKS2025", Kind::Set, "folder-name", "BOOKS2025"},
        {"set folder-name MY  BOOKS", Kind::Set, "folder-name", "MY  BOOKS"},
        {"set folder-name", Kind::Set, "folder-name", ""},
        {"set list-index 1", Kind::Set, "list-index", "1"},
        {"set function-code 0701", Kind::Set, "function-code", "0701"},
        {"set dialog-number 42", Kind::Set, "dialog-number", "42"},
        {"set dialog-number 1234567890", Kind::Set, "dialog-number", "1234567890"},
        {"set data-path-status 0", Kind::Set, "data-path-status", "0"},
        {"\tset   list-index\t 12  \r", Kind::Set, "list-index", "12"},
        {"expect folder-count 2", Kind::Expect, "folder-count", "2"},
        {"expect data-path D:\\ACCOUNTS", Kind::Expect, "data-path", "D:\\ACCOUNTS"},
        {"select books2025", Kind::Select, "", "books2025"},
        {"raise new-folder", Kind::Raise, "new-folder", ""},
        {"raise transfer-6", Kind::Raise, "transfer-6", ""},
        {"raise exit  ", Kind::Raise, "exit", ""},
    };
    for (const GoodLine& c : cases) {
        // Names the script text in any failure below, since all cases share the same checks.
        SCOPED_TRACE(c.text);
        const ParsedScript script = parseScript(c.text);
        ASSERT_FALSE(script.error) << script.error->message;
        // An ASSERT, because the next line would otherwise index into an empty vector.
        ASSERT_EQ(script.lines.size(), 1u);
        const ScriptLine& line = script.lines[0];
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.number, 1);
        // The kind decides which pointer may be followed: request is set for a raise line and
        // field for set and expect, while a select line leaves both null.
        if (line.kind == Kind::Raise) {
            EXPECT_EQ(line.request->name, c.name);
        } else if (line.kind != Kind::Select) {
            EXPECT_EQ(line.field->name, c.name);
        }
        EXPECT_EQ(line.value, c.value);
    }
}

// The raise line is the fifth: a comment, an empty line, one of blanks with a CR and an indented
// comment come before it and yield no instruction, but still count.
TEST(ScriptParser, SkipsCommentsAndBlankLinesButCountsThem) {
    const ParsedScript script = parseScript("# a comment\n\n   \r\n  # indented comment\nraise exit\n");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.lines.size(), 1u);
    EXPECT_EQ(script.lines[0].number, 5);
}

TEST(ScriptParser, EmptyScriptHasNoLines) {
    const ParsedScript script = parseScript("");
    EXPECT_FALSE(script.error);
    EXPECT_TRUE(script.lines.empty());
}

struct BadLine {
    std::string text;
    int line;
    std::string message;
};

// Messages are compared word for word, because they are what the script's writer has to go by.
TEST(ScriptParser, ReportsTheFirstMalformedLineWithItsNumber) {
    const BadLine cases[] = {
        {"raise exit\nfly away", 2, "unknown keyword 'fly'"},
        {"# c\nset colour red", 2, "unknown field 'colour'"},
        {"set", 1, "a field name is missing"},
        {"expect", 1, "a field name is missing"},
        {"\n\nraise fly", 3, "unknown request 'fly'"},
        {"raise", 1, "a request name is missing"},
        {"raise exit now", 1, "unexpected text after the request: 'now'"},
        {"select", 1, "a folder name is missing"},
        {"set list-index 1a", 1, "list-index takes digits only, not '1a'"},
        {"set list-index -1", 1, "list-index takes digits only, not '-1'"},
        {"set list-index", 1, "list-index takes digits only, not ''"},
        {"set list-index 12345", 1, "list-index takes at most 4 digits, not '12345'"},
        {"set dialog-number 12345678901", 1, "dialog-number takes at most 10 digits, not '12345678901'"},
        {"expect folder-count two", 1, "folder-count takes digits only, not 'two'"},
        {"SET list-index 1", 1, "unknown keyword 'SET'"},
        {"raise exit\nraise exit\nraise bogus\nraise fly", 3, "unknown request 'bogus'"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedScript script = parseScript(c.text);
        ASSERT_TRUE(script.error);
        EXPECT_EQ(script.error->line, c.line);
        EXPECT_EQ(script.error->message, c.message);
        // Holds even where good lines came first, as in the row whose first two lines are both
        // "raise exit".
        EXPECT_TRUE(script.lines.empty());
    }
}

// The file uses CRLF line ends, so this also shows that a CR does not become part of the value or
// of the request name.
TEST(ScriptParser, LoadsAScriptFile) {
    support::TemporaryFolder folder;
    const ParsedScript script =
        loadScript(folder.file("run.kvs", "set list-index 2\r\nraise open-folder\r\n"));
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.lines.size(), 2u);
    // Two lines were asserted above, so index 1 exists; a name that had kept its CR would have
    // been refused as unknown.
    EXPECT_EQ(script.lines[1].request->name, "open-folder");
}

TEST(ScriptParser, AMissingOrUnreadableFileIsAnErrorOfTheWholeFile) {
    support::TemporaryFolder folder;
    // The second path is the folder itself, which some systems would open as a stream; both cases
    // must give the same error.
    for (const auto& file : {folder / "missing.kvs", folder.path()}) {
        const ParsedScript script = loadScript(file);
        ASSERT_TRUE(script.error);
        EXPECT_EQ(script.error->line, 0);
        EXPECT_EQ(script.error->message, "cannot be read");
    }
}

}  // namespace
}  // namespace kv
