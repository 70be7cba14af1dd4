/*
 * Runs a table of hrefs through resolveHelpLink, all from the page "/html/a.htm" of "kvalhp.chm",
 * and compares kind, page and fragment.
 */
#include "builtins/help/reader/help_link.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(HelpLinkTest, ResolvesLinksOfAPage) {
    using Kind = HelpLinkTarget::Kind;
    struct Case {
        const char* href;
        Kind kind;
        const char* page;
        const char* fragment;
    };
    // "kvalhp.chm::html/b.htm" has no slash after the colons and still counts from the root; taken
    // as relative it would give "/html/html/b.htm". The Outside rows expect empty strings because
    // the function returns before it fills in page or fragment.
    const Case cases[] = {
        {"b.htm", Kind::Page, "/html/b.htm", ""},
        {" b.htm#part ", Kind::Page, "/html/b.htm", "part"},
        {"#part", Kind::Page, "/html/a.htm", "part"},
        {"../top.htm", Kind::Page, "/top.htm", ""},
        {"../../../../top.htm", Kind::Page, "/top.htm", ""},  // never above the root
        {"./sub/./c.htm?x=1", Kind::Page, "/html/sub/c.htm", ""},
        {"/html/b.htm", Kind::Page, "/html/b.htm", ""},
        {"sub\\c%20d.htm", Kind::Page, "/html/sub/c d.htm", ""},
        {"ms-its:kvalhp.chm::/html/b.htm", Kind::Page, "/html/b.htm", ""},
        {"mk:@MSITStore:C:\\PAY\\KVALHP.CHM::/html/b.htm#x", Kind::Page, "/html/b.htm", "x"},
        {"kvalhp.chm::html/b.htm", Kind::Page, "/html/b.htm", ""},
        {"ms-its:other.chm::/html/b.htm", Kind::Outside, "", ""},
        {"http://example.org/", Kind::Outside, "", ""},
        {"mailto:pay@example.org", Kind::Outside, "", ""},
        {"javascript:void(0)", Kind::Outside, "", ""},
    };
    for (const Case& c : cases) {
        const HelpLinkTarget target = resolveHelpLink("/html/a.htm", c.href, "kvalhp.chm");
        EXPECT_EQ(target.kind, c.kind) << c.href;
        EXPECT_EQ(target.page, c.page) << c.href;
        // The href is printed on failure, as it is the only thing that tells the rows apart.
        EXPECT_EQ(target.fragment, c.fragment) << c.href;
    }
}

}  // namespace
}  // namespace kv
