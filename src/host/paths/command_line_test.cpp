/*
 * Checks the splitting, the rest after the program, and the quoting with tables of lines and
 * expected results. The last test joins two functions, feeding quoted arguments back through the
 * splitter.
 */
#include "host/paths/command_line.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

using Words = std::vector<std::string>;

// Raw strings show the lines as typed. The row with shell syntax needs the delimiter x, because
// its text holds a parenthesis followed by a quote, which would end a plain raw string.
TEST(CommandLine, SplitsAsAWindowsProgramDoes) {
    const struct {
        std::string_view line;
        Words words;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"hh.exe", {"hh.exe"}},
        {"hh.exe D:/APPS/PAY/kvalhp.chm::/html/start.htm ",
         {"hh.exe", "D:/APPS/PAY/kvalhp.chm::/html/start.htm"}},
        {"  a  b\tc ", {"a", "b", "c"}},
        {R"(a "b c" d)", {"a", "b c", "d"}},
        {R"(a x"b c"y)", {"a", "xb cy"}},
        {R"(a "")", {"a", ""}},
        {R"(a "b""c")", {"a", "b\"c"}},    // "" inside quotes: one quote
        {R"(a \"b)", {"a", "\"b"}},        // odd backslashes: a literal quote
        {R"(a \\"b c")", {"a", "\\b c"}},  // even backslashes: half, the quote groups
        {R"(a \\\"b)", {"a", "\\\"b"}},
        {R"(a b\c\\d\)", {"a", "b\\c\\\\d\\"}},  // backslashes not before a quote are plain
        {R"(a "unclosed b)", {"a", "unclosed b"}},
        {R"x(a ;$(touch${IFS}x)"q";`id`)x", {"a", ";$(touch${IFS}x)q;`id`"}},    // nothing of a shell's
        {R"("C:\Program Files\hh.exe" x)", {"C:\\Program Files\\hh.exe", "x"}},  // program: quotes only
        {R"("C:\dir\"x)", {"C:\\dir\\", "x"}},
        {R"("unclosed program)", {"unclosed program"}},
        {R"(C:\a\"b" c)", {"C:\\a\\\"b\"", "c"}},  // an unquoted program ends at a blank only
    };
    // Expectations do not stop the loop, so a failing row prints its line and the later rows still
    // run.
    for (const auto& c : cases) EXPECT_EQ(splitCommandLine(c.line), c.words) << c.line;
}

// The blanks before the first argument belong to the result, and a line without arguments, or of
// blanks alone, gives an empty one.
TEST(CommandLine, ArgumentsAfterTheProgramStayAsTheyStand) {
    const struct {
        std::string_view line;
        std::string_view arguments;
    } cases[] = {
        {"hh.exe D:\\x.chm::/a.htm", " D:\\x.chm::/a.htm"},
        {"  hh.exe  \"a b\"", "  \"a b\""},
        {"\"C:\\Program Files\\hh.exe\" x", " x"},
        {"hh.exe", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(argumentsAfterProgram(c.line), c.arguments) << c.line;
}

// The word "prog" takes the first place because the program follows other quoting rules than the
// arguments under test.
TEST(CommandLine, AQuotedArgumentSplitsBackAsItWas) {
    // The folder ending in a backslash holds a blank, so it is quoted and that backslash doubled;
    // "trailing\" holds none and passes through unquoted.
    const std::string arguments[] = {"plain",           "",           "two words",
                                     "tab\there",       "say \"hi\"", "C:\\Program Files\\",
                                     "back\\\\\"slash", "trailing\\"};
    for (const std::string& argument : arguments)
        EXPECT_EQ(splitCommandLine("prog " + quotedArgument(argument)), (Words{"prog", argument}))
            << argument;
}

}  // namespace
}  // namespace kv
