#include "host/paths/wildcard.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Wildcard, MatchesAsAWindowsSearchDoes) {
    const struct {
        std::string_view pattern;
        std::string_view name;
        bool matches;
    } cases[] = {
        // "*." selects the names without an extension
        {"*.", "BOOKS2024", true},
        {"*.", "books2024", true},
        {"*.", "COMPANY.OLD", false},
        {"*.", ".x", false},
        {"*.", "a.b.c", false},
        {"*.", "NEW BOOKS", true},
        {"*.", "a.", true},  // an empty extension is no extension
        {"*.", ".", true},
        {"*.", "..", true},
        {"*.", "", true},
        // the same rule inside a longer pattern
        {"b*.", "BOOKS2024", true},
        {"b*.", "BOOKS.OLD", false},
        {"b*.", "BOOKS.", true},
        // "*" and "*.*" select everything
        {"*", "COMPANY.OLD", true},
        {"*", "", true},
        {"*.*", "BOOKS2024", true},
        {"*.*", "COMPANY.OLD", true},
        {"*.*", ".x", true},
        // literals ignore case
        {"books*", "Books2024", true},
        {"BOOKS2024", "books2024", true},
        {"BOOKS2024", "books2025", false},
        {"BOOKS", "books2024", false},
        {"*.old", "COMPANY.OLD", true},
        {"*.old", "COMPANY.OLDER", false},
        {"*.old", "A.B.OLD", true},
        {"*OLD", "COMPANY.OLD", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        // "?" is one character, or none before a dot or at the end
        {"BOOKS202?", "BOOKS2024", true},
        {"BOOKS202?", "BOOKS202", true},
        {"BOOKS20??", "BOOKS2024", true},
        {"BOOKS20??", "BOOKS20245", false},
        {"?.txt", "a.txt", true},
        {"?.txt", ".txt", true},
        {"?.txt", "ab.txt", false},
        {"a?c", "abc", true},
        {"a?c", "a.c", false},
        {"*.??", "x.c", true},
        {"*.??", "x.cpp", false},
        // a dot before "?" or "*", or at the end, is a dot or the end of the name
        {"readme.*", "README", true},
        {"readme.*", "README.TXT", true},
        {"readme.", "README", true},
        {"readme.?", "README", true},
        {"a.b", "a.b", true},
        {"a.b", "ab", false},
        // other characters are literals
        {"[ab]", "a", false},
        {"[ab]", "[AB]", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WildcardPattern(c.pattern).matches(c.name), c.matches) << c.pattern << " " << c.name;
}

TEST(Wildcard, TellsWildcardComponents) {
    EXPECT_TRUE(hasWildcard("*."));
    EXPECT_TRUE(hasWildcard("BOOKS202?"));
    EXPECT_FALSE(hasWildcard("ACCOUNTS"));
    EXPECT_FALSE(hasWildcard("COMPANY.OLD"));
}

}  // namespace
}  // namespace kv
