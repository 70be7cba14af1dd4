/*
 * Runs small HTML pages through readHtmlPage and layOutPage together and compares the laid-out
 * lines with expected text. The first test flattens a layout into one string with shownAt; the
 * next two look at the document and layout directly, for title, link targets, anchor lines and
 * size limits. The last calls decodeUtf8 alone, without a page.
 */
#include "builtins/help/reader/html_reader.hpp"

#include <gtest/gtest.h>

#include "builtins/help/reader/page_layout.hpp"

namespace kv {
namespace {

/// A page as the view shows it at `width`: its lines joined, links in [brackets].
std::string shownAt(std::string_view html, int width = 40) {
    const HelpDocument document = readHtmlPage(html);
    const HelpLayout layout = layOutPage(document, width);
    std::string shown;
    for (const HelpLine& line : layout.lines) {
        // Runs one step past the last character, since a link that ends the line has its closing
        // bracket at column text.size().
        for (std::size_t column = 0; column <= line.text.size(); ++column) {
            for (const HelpLine::Link& link : line.links) {
                // Closing is tested before opening, and addLine stores links by rising column, so
                // two links that touch come out as [A][B].
                if (static_cast<std::size_t>(link.column + link.length) == column) shown += "]";
                if (static_cast<std::size_t>(link.column) == column) shown += "[";
            }
            if (column == line.text.size()) break;
            const char32_t c = line.text[column];
            // Bullets and rules get ASCII forms of their own; other non-ASCII characters share
            // "?", so café shows as caf?.
            if (c < 0x80)
                shown += static_cast<char>(c);
            else if (c == U'\u2022')
                shown += "*";
            else if (c == U'\u2500')
                shown += "-";
            else
                shown += "?";
        }
        shown += "\n";
    }
    return shown;
}

TEST(HtmlReaderTest, PagesAsTheViewShowsThem) {
    struct Case {
        const char* name;
        const char* html;
        const char* shown;
    };
    // Expectations depend on the default width of 40. In the first case the words up to "eight"
    // take 39 columns and "nine" would reach 44, so the line breaks there. The wide table needs 20
    // + 3 + 24 = 47 columns, so columnWidths gives no widths and the joined row wraps.
    const Case cases[] = {
        {"heading and wrapped paragraph",
         "<h1>Title</h1><p>one two three four five six seven eight nine ten eleven</p>",
         "Title\n\none two three four five six seven eight\nnine ten eleven\n"},
        {"whitespace collapses", "<p>  a \n\t b   </p>", "a b\n"},
        {"bulleted list with a hanging indent",
         "<ul><li>first item that is long enough to wrap here</li><li>second</li></ul>",
         "* first item that is long enough to wrap\n  here\n* second\n"},
        {"numbered and nested lists", "<ol><li>one<ul><li>inner</li></ul></li><li>two</li></ol>",
         "1. one\n  * inner\n2. two\n"},
        {"links marked", "<p>See <a href=\"b.htm\">page B</a> now.</p>", "See [page B] now.\n"},
        {"a link broken over two lines",
         "<p>aaaa bbbb cccc dddd eeee ffff gggg <a href=\"x.htm\">hhhh iiii</a></p>",
         "aaaa bbbb cccc dddd eeee ffff gggg [hhhh]\n[iiii]\n"},
        {"table rows", "<table><tr><th>Key</th><th>Does</th></tr><tr><td>F1</td><td>help</td></tr></table>",
         "Key | Does\nF1  | help\n"},
        {"table columns aligned, an empty cell kept",
         "<table><tr><td>a</td><td></td><td>c</td></tr><tr><td> bb </td><td>x</td><td>y</td></tr></table>",
         "a  |   | c\nbb | x | y\n"},
        {"a table wider than the view: rows wrapped",
         "<table><tr><td>aaaaaaaaaaaaaaaaaaaa</td><td>bbbbbbbbbbbbbbbbbbbbbbbb</td></tr></table>",
         "aaaaaaaaaaaaaaaaaaaa |\nbbbbbbbbbbbbbbbbbbbbbbbb\n"},
        {"a link in a cell", "<table><tr><td><a href=a.htm>A</a></td><td>text</td></tr></table>",
         "[A] | text\n"},
        {"preformatted text kept", "<pre>a  b\n  c</pre>", "a  b\n  c\n"},
        {"line breaks", "<p>one<br>two</p>", "one\ntwo\n"},
        {"scripts and styles dropped", "<style>p{}</style><script>x()</script><p>text</p>", "text\n"},
        {"entities", "<p>&lt;a&gt; &amp; caf&eacute;</p>", "<a> & caf?\n"},
        {"image alternative text", "<p><img src=x.gif alt=\"logo\"> text</p>", "[logo] text\n"},
        {"rule", "<p>a</p><hr><p>b</p>", "a\n\n----------------------------------------\n\nb\n"},
        {"no body at all", "", ""},
        {"control characters never reach the screen",
         "<p>a\x01"
         "b\x1B[2J</p>",
         "a?b?[2J\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(shownAt(c.html), c.shown) << c.name;
}

TEST(HtmlReaderTest, TitleLinksAndAnchors) {
    const HelpDocument document = readHtmlPage(
        "<html><head><title> The  title </title></head><body><h2 id=top>Top</h2>"
        "<p><a href=\"a.htm#x\">A</a> and <a href='ms-its:kvalhp.chm::/html/b.htm'>B</a></p>"
        "<p><a name=\"later\"></a>Later</p></body></html>");
    EXPECT_EQ(document.title, "The title");
    EXPECT_EQ(document.links, (std::vector<std::string>{"a.htm#x", "ms-its:kvalhp.chm::/html/b.htm"}));
    const HelpLayout layout = layOutPage(document, 40);
    const std::vector<std::pair<std::string, int>> anchors = {{"top", 0}, {"later", 4}};
    EXPECT_EQ(layout.anchors, anchors);
}

TEST(HtmlReaderTest, DeepNestingAndHugeInputsStayBounded) {
    std::string deep;
    // Two tags a round give exactly kMaxPageTags, 2 * 8192 = 16384, the largest count tooManyTags
    // accepts; one more tag tips it.
    for (std::size_t i = 0; i < kMaxPageTags / 2; ++i) deep += "<div><span>";
    deep += "deep text";
    const HelpLayout layout = layOutPage(readHtmlPage(deep), 40);
    ASSERT_FALSE(layout.lines.empty());
    EXPECT_EQ(layout.lines.back().text, U"deep text");

    const std::string word(100000, 'w');  // one word wider than the view: cut, not lost
    const HelpLayout wide = layOutPage(readHtmlPage("<p>" + word + "</p>"), 50);
    // With no blank to break at, wrap cuts at 50 columns: 100000 / 50 = 2000 lines, with no empty
    // line after the last full one.
    EXPECT_EQ(wide.lines.size(), 2000u);

    EXPECT_FALSE(tooManyTags(deep));
    EXPECT_TRUE(tooManyTags(deep + "<p>"));
}

TEST(HtmlReaderPageLayoutTest, DecodesUtf8AndReplacesMalformedBytes) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC"), U"a\u00E9\u20AC");
    EXPECT_EQ(decodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
    // A cut sequence gives a single U+FFFD for its two bytes, because decodeUtf8 skips the lead
    // byte together with the continuation bytes it accepted.
    EXPECT_EQ(decodeUtf8("\xE2\x82"), U"\uFFFD");
    // The bytes combine to 0xD800, which is refused only after decoding, so the three become one
    // U+FFFD.
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD");  // a surrogate
}

}  // namespace
}  // namespace kv
