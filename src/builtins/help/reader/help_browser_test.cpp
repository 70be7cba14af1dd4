/*
 * Browses a small help file compiled for the test, checking links, the way back, scrolling and the
 * notes for failures. The fixture's page A links to page B, to a page that is not there, to a web
 * address and to an anchor in B. Both pages are much longer than the ten-line view, so scroll
 * positions have room to differ. Each test starts on page A with no link selected.
 */
#include "builtins/help/reader/help_browser.hpp"

#include <gtest/gtest.h>

#include "support/help_file_compiler.hpp"
#include "support/temporary_folder.hpp"

namespace kv {
namespace {

// The 40 filler paragraphs push the "end" anchor and the closing link to A far below the first
// view. That closing link comes last in the page's order, after those passed in.
std::string longPage(std::string_view title, std::string_view links) {
    std::string html =
        "<html><head><title>" + std::string(title) + "</title></head><body><p>" + std::string(links) + "</p>";
    for (int i = 0; i < 40; ++i) html += "<p>line " + std::to_string(i) + "</p>";
    return html + "<p id=\"end\">the end</p><p><a href=\"a.htm\">to A</a></p></body></html>";
}

class HelpBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = support::compileHelpFile(
            temp.path(),
            {
                {"html/a.htm",
                 longPage("Page A",
                          "<a href=\"b.htm\">B</a> <a href=\"gone.htm\">gone</a> "
                          "<a href=\"http://example.org\">web</a> <a href=\"b.htm#end\">end of B</a>")},
                {"html/b.htm", longPage("Page B", "")},
            });
        ASSERT_FALSE(file.empty());
        browser = std::make_unique<HelpBrowser>(file, "D:/PAY/kvalhp.chm");
        // Sized before the first page is shown, so that page is laid out at 40 columns rather than
        // at the initial width of 0.
        browser->resize(40, 10);
        ASSERT_EQ(browser->start("/html/a.htm"), std::nullopt);
    }
    /// Selects the n-th link of the page (1 = first) with Tab and follows it.
    std::optional<std::string> followLink(int n) {
        // Targets are indices from 0, hence n - 1. The limit of 20 steps ends the loop when the
        // page has no such link, instead of going round for ever.
        for (int i = 0; i < 20 && browser->selectedLink() != n - 1; ++i) browser->moveLinkSelection(1);
        return browser->follow();
    }

    support::TemporaryFolder temp;
    std::filesystem::path file;
    std::unique_ptr<HelpBrowser> browser;
};

TEST_F(HelpBrowserTest, FollowsALinkAndGoesBackToTheSamePlace) {
    EXPECT_EQ(browser->title(), "Page A");
    EXPECT_EQ(browser->selectedLink(), -1);
    browser->scrollBy(3);
    browser->moveLinkSelection(1);  // the first link from the view's top on: the last one, "to A"
    browser->moveLinkSelection(1);  // round to the first
    EXPECT_EQ(browser->top(), 0);   // scrolled back to show it
    // Kept to compare after back(), since showing page B resets the selection to -1.
    const int selected = browser->selectedLink();
    ASSERT_EQ(browser->follow(), std::nullopt);
    EXPECT_EQ(browser->page(), "/html/b.htm");
    EXPECT_EQ(browser->title(), "Page B");
    EXPECT_TRUE(browser->back());
    EXPECT_EQ(browser->page(), "/html/a.htm");
    EXPECT_EQ(browser->selectedLink(), selected);
    EXPECT_FALSE(browser->back());
}

TEST_F(HelpBrowserTest, LinksThatLeadNowhereLeaveThePageWithANote) {
    EXPECT_EQ(followLink(2), "No help page /html/gone.htm in D:/PAY/kvalhp.chm");
    EXPECT_EQ(browser->page(), "/html/a.htm");
    // The failed follow before it left link 2 selected, so a single step reaches link 3.
    EXPECT_EQ(followLink(3), "Not a page of this help file: http://example.org");
    EXPECT_EQ(browser->page(), "/html/a.htm");
    EXPECT_FALSE(browser->back());  // neither went anywhere
}

TEST_F(HelpBrowserTest, AFragmentScrollsToItsAnchor) {
    ASSERT_EQ(followLink(4), std::nullopt);
    EXPECT_EQ(browser->page(), "/html/b.htm");
    // The anchor comes after 40 lines or more, but the clamp may stop the view short of it: 42
    // lines in a view of 10 allow a top of 32 at most, so no exact line is expected.
    EXPECT_GT(browser->top(), 30);
}

TEST_F(HelpBrowserTest, ScrollingStaysOnThePage) {
    const int lines = static_cast<int>(browser->layout().lines.size());
    browser->scrollBy(-5);
    EXPECT_EQ(browser->top(), 0);
    browser->scrollToEnd();
    // The last full view starts ten lines, the view's height, before the end.
    EXPECT_EQ(browser->top(), lines - 10);
    browser->scrollBy(100);
    EXPECT_EQ(browser->top(), lines - 10);
    browser->resize(10, 10);  // narrower: more lines, laid out anew
    EXPECT_GT(static_cast<int>(browser->layout().lines.size()), lines);
}

TEST_F(HelpBrowserTest, ALoopOfLinksKeepsABoundedWayBack) {
    // 300 rounds of two links store 600 places, far beyond the limit. Each new page starts without
    // a selection, so link 1 is one step away every time.
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(followLink(1), std::nullopt);  // A to B, then B's only link back to A
        ASSERT_EQ(followLink(1), std::nullopt);
    }
    int steps = 0;
    while (browser->back()) ++steps;
    EXPECT_EQ(steps, static_cast<int>(HelpBrowser::kHistoryLimit));
}

TEST(HelpBrowserStartTest, AMissingFileOrPageGivesTheNote) {
    support::TemporaryFolder temp;
    HelpBrowser missing(temp / "kvalhp.chm", "D:/kvalhp.chm");
    // The note uses the name given as second argument, not the path in the temporary folder.
    EXPECT_EQ(missing.start("/html/a.htm"), "No help file: D:/kvalhp.chm is missing");
    const auto file = support::compileHelpFile(temp.path(), {{"html/a.htm", "<p>a</p>"}});
    HelpBrowser noPage(file, "D:/kvalhp.chm");
    EXPECT_EQ(noPage.start("/html/b.htm"), "No help page /html/b.htm in D:/kvalhp.chm");
}

}  // namespace
}  // namespace kv
