/*
 * Runs LineCursor over small texts and compares each line, flattened to a string, with the
 * expected cut.
 */
#include "builtins/services/settings_file/text_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

/// Each line as its content, a '|', and its ending.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    LineCursor cursor(text);
    while (const std::optional<TextLine> line = cursor.next()) {
        // The offset must point back at the content within the whole text, since the flattened
        // strings do not show it.
        EXPECT_EQ(text.substr(line->offset, line->content.size()), line->content);
        lines.push_back(std::string(line->content) + "|" + std::string(line->ending));
    }
    return lines;
}

TEST(TextLinesCursorTest, CutsAtEveryKindOfLineEnding) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // The last case gives its lengths because a NUL would end a plain literal early; it shows that
    // NUL and 0x1A do not end a line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a|"}},
        {"a\n", {"a|\n"}},
        {"a\r\nb", {"a|\r\n", "b|"}},
        {"a\rb\r", {"a|\r", "b|\r"}},
        {"\n\r\n\n", {"|\n", "|\r\n", "|\n"}},
        {"a\n\rb", {"a|\n", "|\r", "b|"}},
        {std::string("x\0y\x1a\r\n", 6), {std::string("x\0y\x1a|\r\n", 7)}},
    };
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace kv
