/*
 * Checks the request flags by their byte positions in the block, not by member names, so a moved
 * field fails here even if the code still compiles. One test raises each request alone, the other
 * lowers them all at once.
 */
#include "dialog/tui/requests.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace kv::tui {
namespace {

// Offsets of the request flags in the data block, as published.
struct FlagCase {
    Request request;
    std::size_t offset;
};
// Listed by offset, not in enum order: Transfer6 comes after PostTot. Byte 30442, between
// Transfer2 and Transfer3, belongs to no request.
constexpr FlagCase kCases[] = {
    {Request::Exit, 0},           {Request::Document, 6},       {Request::PathChange, 212},
    {Request::DataPath, 213},     {Request::PdfTool, 214},      {Request::OpenFolder, 30435},
    {Request::FolderList, 30436}, {Request::NewFolder, 30437},  {Request::RemoveFolder, 30438},
    {Request::Personnel, 30439},  {Request::Transfer1, 30440},  {Request::Transfer2, 30441},
    {Request::Transfer3, 30443},  {Request::Transfer4, 30444},  {Request::Transfer5, 30445},
    {Request::AuxMenu, 30446},    {Request::PickRun, 30447},    {Request::PostOut, 30448},
    {Request::PostTot, 30449},    {Request::Transfer6, 30450},  {Request::Kv1Kv2, 30451},
    {Request::NumberCopy, 30592},
};

TEST(TuiRequests, RaisingSetsExactlyOneByteAtThePublishedOffset) {
    // Catches a request that was added without a case here.
    ASSERT_EQ(allRequests().size(), std::size(kCases));
    for (const FlagCase& c : kCases) {
        DataBlock block;
        block.clear();
        // Has to be a copy, since the view would show the block after the change.
        const std::string before(rawView(block));
        raiseRequest(block, c.request);
        const std::string_view after = rawView(block);
        for (std::size_t i = 0; i < sizeof(DataBlock); ++i)
            ASSERT_EQ(after[i], i == c.offset ? '1' : before[i]) << "request at " << c.offset << ", byte " << i;
    }
}

TEST(TuiRequests, LoweringClearsEveryRaisedFlagAndLeavesTheUntestedDigit) {
    DataBlock block;
    block.clear();
    for (const FlagCase& c : kCases) reinterpret_cast<char*>(&block)[c.offset] = '1';
    // Would be lost if lowering filled the range from 30440 to 30445 instead of going flag by
    // flag.
    reinterpret_cast<char*>(&block)[30442] = '1';
    lowerRequests(block);
    for (const FlagCase& c : kCases) EXPECT_EQ(reinterpret_cast<char*>(&block)[c.offset], '0') << c.offset;
    EXPECT_EQ(reinterpret_cast<char*>(&block)[30442], '1');
}

}  // namespace
}  // namespace kv::tui
