/*
 * Checks that n separators give n + 1 items: the three colons of "a::b:" make four, and an empty
 * list makes one.
 */
#include "host/variables/list_items.hpp"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(ListItems, EveryItemBetweenSeparatorsEmptyOnesIncluded) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(listItems("a:b:c", ':'), (V{"a", "b", "c"}));
    EXPECT_EQ(listItems("a::b:", ':'), (V{"a", "", "b", ""}));
    EXPECT_EQ(listItems("", ':'), (V{""}));
    EXPECT_EQ(listItems("D=/x;E=/y", ';'), (V{"D=/x", "E=/y"}));
}

}  // namespace
}  // namespace kv
