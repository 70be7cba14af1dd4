// The blocks against their published layouts: sizes, start values, resets and
// load-time values, each written here from the published tables.

#include <gtest/gtest.h>

#include <string>

#include "support/block_bytes.hpp"
#include "record/working_record.hpp"

namespace kv {
namespace {

/// A region of a published layout: offset, width and the byte it holds.
struct Region {
    std::size_t offset;
    std::size_t width;
    char fill;
};

/// An image of `size` blanks with the given regions written over it.
std::string layout(std::size_t size, std::initializer_list<Region> regions) {
    std::string bytes(size, ' ');
    // Replaces as many bytes as it removes, so the image keeps its size. A later region overwrites
    // an earlier one where they overlap.
    for (const Region& r : regions) bytes.replace(r.offset, r.width, r.width, r.fill);
    return bytes;
}

TEST(RecordsDataBlock, ClearGivesThePublishedStartValues) {
    DataBlock block;
    fillBlock(block, 'X');
    block.clear();
    const std::string expected = layout(
        31072, {
                   {0, 1, '0'},     {1, 4, '\0'},     {5, 1, '0'},     {6, 1, '0'},     {7, 1, '0'},
                   {212, 3, '0'},   {215, 8, '\0'},   {223, 10, '0'},  {30233, 3, '0'}, {30336, 2, '0'},
                   {30339, 4, '0'}, {30343, 4, '0'},  {30347, 4, '0'}, {30427, 8, '0'}, {30435, 17, '0'},
                   {30502, 4, '0'}, {30582, 10, '0'}, {30592, 1, '0'}, {30691, 1, '0'}, {30696, 4, '\0'},
                   {30700, 4, '0'},
               });
    EXPECT_EQ(support::image(block), expected);
}

TEST(RecordsDataBlock, FolderListEntriesLieWherePublished) {
    DataBlock block;
    fillBlock(block, ' ');
    block.folderList[299].set(std::string(100, 'L'));
    block.folderList[0].set("FIRST");
    block.folderCount.setValue(300);
    const std::string bytes = support::image(block);
    EXPECT_EQ(bytes.substr(233, 5), "FIRST");
    EXPECT_EQ(bytes.substr(30133, 100), std::string(100, 'L'));
    EXPECT_EQ(bytes.substr(30233, 3), "300");  // the last entry ends right before the folder count
}

TEST(RecordsControlBlock, ClearGivesTheEmptyState) {
    ControlBlock block;
    fillBlock(block, 'X');
    block.clear();
    const std::string expected = layout(84, {
                                                {0, 4, '0'},
                                                {4, 1, '0'},
                                                {6, 2, '\0'},
                                                {24, 1, '0'},
                                                {26, 2, '\0'},
                                                {40, 2, '\0'},
                                                {42, 2, '\0'},
                                                {54, 4, '\0'},
                                                {64, 2, '\0'},
                                                {66, 2, '0'},
                                            });
    EXPECT_EQ(support::image(block), expected);
}

TEST(RecordsLaunchBlock, ResetPattern) {
    LaunchBlock block;
    fillBlock(block, 'X');
    block.reset();
    const std::string expected = layout(854, {{470, 5, '0'}, {477, 7, '0'}, {635, 20, '0'}});
    EXPECT_EQ(support::image(block), expected);
}

TEST(RecordsReportBlocks, MessagePanelReset) {
    MessagePanelBlock panel;
    fillBlock(panel, 'X');
    panel.reset();
    EXPECT_EQ(support::image(panel), "0000" + std::string(80, ' ') + "00");
}

TEST(RecordsSettingsBlocks, RequestClearAndValueAtOffset75) {
    SettingsRequestBlock block;
    fillBlock(block, 'X');
    block.clear();
    block.key.set("Payroll-Path");
    block.setValue("D:\\DATA\\PAY");
    std::string expected(14853, ' ');
    expected.replace(0, 12, "Payroll-Path");
    expected.replace(50, 3, "000");
    for (std::size_t entry = 0; entry < 100; ++entry) expected.replace(53 + entry * 148 + 20, 2, "00");
    expected.replace(75, 11, "D:\\DATA\\PAY");
    EXPECT_EQ(support::image(block), expected);
    EXPECT_EQ(block.value(), "D:\\DATA\\PAY" + std::string(49, ' '));
    // A value longer than its 60 bytes is cut between two characters.
    block.setValue(std::string(59, 'A') + "\xC3\xA9" + "Z");
    EXPECT_EQ(block.value(), std::string(59, 'A') + " ");
}

TEST(RecordsWorkingRecord, LoadTimeValuesAndBlankDefaultFill) {
    const WorkingRecord record;
    EXPECT_EQ(record.returnCode, 0);
    EXPECT_EQ(record.goBack.byte, '0');
    EXPECT_EQ(record.searchFunction, 69);
    EXPECT_EQ(support::image(record.errorReport), std::string("0").append(156, ' '));
    EXPECT_EQ(std::string(record.notFoundText.view()), std::string(4, ' ') + "\"" + std::string(9, ' ') +
                                                           "\" not found in program library" +
                                                           std::string(32, ' '));
    // Fields without a load-time value hold blanks, whatever their encoding.
    EXPECT_EQ(support::image(record.functionCode), "    ");
    EXPECT_EQ(support::image(record.folderOpen), " ");
    EXPECT_EQ(support::image(record.launch), std::string(854, ' '));
    EXPECT_EQ(support::image(record.data), std::string(31072, ' '));
    EXPECT_EQ(support::image(record.creationStatus), "  ");
    EXPECT_EQ(support::image(record.toolCheck), std::string(213, ' '));
    EXPECT_TRUE(record.programFolderPath.isBlank());
}

}  // namespace
}  // namespace kv
