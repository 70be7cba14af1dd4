#include "builtins/dialog/terminal/layout.hpp"

#include <gtest/gtest.h>

namespace kv::dialog {
namespace {

bool overlap(const Box& a, const Box& b) {
    return a.row < b.row + b.height && b.row < a.row + a.height && a.col < b.col + b.width + 1 &&
           b.col < a.col + a.width + 1;  // a field's brackets stand one column outside its box
}

TEST(Layout, EveryPartFitsWithoutOverlapOnSmallAndLargeScreens) {
    for (auto [rows, cols] : {std::pair{24, 80}, {30, 100}, {50, 200}}) {
        const Layout l = computeLayout(rows, cols);
        ASSERT_TRUE(l.fits);
        for (const Widget& w : widgets()) {
            const Box& b = l.box(w.id);
            EXPECT_GE(b.col - 1, 0) << w.label;
            EXPECT_LE(b.col + b.width + 1, cols) << w.label;  // room for a closing bracket
            EXPECT_GT(b.row, 0) << w.label;
            EXPECT_LT(b.row + b.height, l.ruleRow) << w.label;
            EXPECT_GT(b.width, 0) << w.label;
            for (const Widget& o : widgets()) {
                if (o.id == w.id) continue;
                EXPECT_FALSE(overlap(b, l.box(o.id))) << w.label << " / " << o.label;
            }
        }
    }
}

TEST(Layout, TooSmallScreensDoNotFit) {
    EXPECT_FALSE(computeLayout(23, 80).fits);
    EXPECT_FALSE(computeLayout(24, 79).fits);
    EXPECT_FALSE(computeLayout(0, 0).fits);
    EXPECT_EQ(computeLayout(10, 10).widgetAt(0, 0), std::nullopt);
}

TEST(Layout, HitTestFindsButtonsFieldsAndLabels) {
    const Layout l = computeLayout(24, 80);
    for (const Widget& w : widgets()) {
        const Box& b = l.box(w.id);
        EXPECT_EQ(l.widgetAt(b.row, b.col + b.width - 1), w.id) << w.label;
    }
    const Box& label = l.label(WidgetId::FolderName);
    EXPECT_EQ(l.widgetAt(label.row, label.col), WidgetId::FolderName);
    EXPECT_EQ(l.widgetAt(l.hintRow, 1), std::nullopt);
}

TEST(Layout, TheFolderListGrowsWithTheScreen) {
    EXPECT_EQ(computeLayout(24, 80).box(WidgetId::FolderList).height, 8);
    EXPECT_EQ(computeLayout(40, 80).box(WidgetId::FolderList).height, 24);
    EXPECT_GT(computeLayout(24, 120).box(WidgetId::DataPath).width,
              computeLayout(24, 80).box(WidgetId::DataPath).width);
}

}  // namespace
}  // namespace kv::dialog
