#include "builtins/dialog/terminal/folder_list.hpp"

#include <gtest/gtest.h>

namespace kv::dialog {
namespace {

using K = Input::Kind;

DataBlock listOf(int count, int filled) {
    DataBlock block;
    block.clear();
    for (int i = 0; i < filled; ++i) block.folderList[i].set('F' + std::to_string(i + 1));
    block.folderCount.setValue(static_cast<unsigned>(count));
    return block;
}

TEST(FolderList, ShowsTheCountedNonBlankEntries) {
    FolderList list;
    list.load(listOf(2, 5));
    EXPECT_EQ(list.entries().size(), 2u);
    DataBlock failedScan = listOf(4, 0);  // count kept, list blanked
    list.load(failedScan);
    EXPECT_TRUE(list.entries().empty());
    EXPECT_FALSE(list.selected());
    DataBlock garbage = listOf(0, 3);
    std::memcpy(garbage.folderCount.bytes, "9x9", 3);
    list.load(garbage);
    EXPECT_TRUE(list.entries().empty());
}

TEST(FolderList, AllThreeHundredEntries) {
    FolderList list;
    list.load(listOf(300, 300));
    list.handle(Input::key(K::End), 8);
    DataBlock block = listOf(300, 300);
    list.store(block);
    EXPECT_EQ(block.listIndex.view(), "0300");
    EXPECT_EQ(list.top(8), 292u);
}

TEST(FolderList, SelectionFollowsTheListIndexOnFirstLoad) {
    FolderList list;
    DataBlock block = listOf(5, 5);
    block.listIndex.setValue(4);
    list.load(block);
    EXPECT_EQ(list.selectedEntry()->name, "F4");
}

TEST(FolderList, MovesByKeysPagesAndLetters) {
    FolderList list;
    list.load(listOf(20, 20));
    list.handle(Input::key(K::PageDown), 8);
    EXPECT_EQ(*list.selected(), 8u);
    list.handle(Input::key(K::Up), 8);
    EXPECT_EQ(*list.selected(), 7u);
    list.handle(Input::key(K::Home), 8);
    EXPECT_EQ(*list.selected(), 0u);
    list.handle(Input::key(K::Up), 8);
    EXPECT_EQ(*list.selected(), 0u);
    list.handle(Input::character('f'), 8);
    EXPECT_EQ(*list.selected(), 1u);
}

}  // namespace
}  // namespace kv::dialog
