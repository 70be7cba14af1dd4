/*
 * Checks charset detection by itself with declaredCharset, then the whole conversion with
 * pageAsUtf8, which builds on that detection. Pages are short byte strings, and each converted
 * result must also pass validUtf8.
 */
#include "builtins/help/reader/page_encoding.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(PageEncodingTest, FindsTheDeclaredCharset) {
    struct Case {
        const char* page;
        const char* charset;
    };
    // Names are expected in lower case because the head of the page is lowered before the search.
    // In the plain-text case no "=" follows "charset", so valueAfter returns nothing and the
    // search goes on.
    const Case cases[] = {
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">", "windows-1250"},
        {"<META CHARSET='UTF-8'>", "utf-8"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><html>", "iso-8859-2"},
        {"\xEF\xBB\xBF<html>", "utf-8"},
        {"<html><p>charset of a text, not a declaration</p>", ""},
        {"<html>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(declaredCharset(c.page), c.charset) << c.page;
}

TEST(PageEncodingTest, PagesBecomeUtf8) {
    struct Case {
        const char* name;
        std::string page;
        std::string utf8;
    };
    // Malformed UTF-8 is replaced byte by byte: F6 is no valid lead and B7 then stands alone,
    // hence two U+FFFD. The ISO-8859-1 page gives an en dash for 0x96 because iconvName maps that
    // charset to Windows-1252.
    const Case cases[] = {
        {"UTF-8 as it is", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"byte order mark dropped",
         "\xEF\xBB\xBF"
         "a",
         "a"},
        {"undeclared and not UTF-8: Windows-1252", "\x93quoted\x94 \x80 caf\xE9",
         "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC caf\xC3\xA9"},
        {"ISO-8859-1 read as Windows-1252", "<meta charset=iso-8859-1>\x96",
         "<meta charset=iso-8859-1>\xE2\x80\x93"},
        {"declared Windows-1250", "<meta charset=windows-1250>\x9A", "<meta charset=windows-1250>\xC5\xA1"},
        {"declared UTF-8 with a bad byte",
         "<meta charset=utf-8>a\xFF"
         "b",
         "<meta charset=utf-8>a\xEF\xBF\xBD"
         "b"},
        {"lead byte beyond U+10FFFF", "<meta charset=utf-8>\xF6\xB7",
         "<meta charset=utf-8>\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"unknown charset: Windows-1252", "<meta charset=x-unknown>\xE9", "<meta charset=x-unknown>\xC3\xA9"},
        {"byte undefined in Windows-1252", "<meta charset=windows-1252>\x81",
         "<meta charset=windows-1252>\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        const std::string utf8 = pageAsUtf8(c.page);
        EXPECT_EQ(utf8, c.utf8) << c.name;
        EXPECT_TRUE(validUtf8(utf8)) << c.name;
    }
}

}  // namespace
}  // namespace kv
