// The request flags as the terminal dialog and dialog scripts raise them,
// against the data block's published offsets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "builtins/dialog/script/script_requests.hpp"
#include "builtins/dialog/logic/requests.hpp"
#include "support/block_bytes.hpp"

namespace kv {
namespace {

using dialog::Request;

// Ties a request to its script name and to the byte it owns, counted from the start of the block.
struct FlagCase {
    Request request;
    const char* name;  // in a dialog script
    std::size_t offset;
};
// Sorted by offset, not by the enum: Transfer6 stands after PostTot here. Rows must therefore be
// used through their request, never by position. Offset 30442, between Transfer2 and Transfer3,
// has no row.
constexpr FlagCase kCases[] = {
    {Request::Exit, "exit", 0},
    {Request::Document, "document", 6},
    {Request::PathChange, "path-change", 212},
    {Request::DataPath, "data-path", 213},
    {Request::PdfTool, "pdf-tool", 214},
    {Request::OpenFolder, "open-folder", 30435},
    {Request::FolderList, "folder-list", 30436},
    {Request::NewFolder, "new-folder", 30437},
    {Request::RemoveFolder, "remove-folder", 30438},
    {Request::Personnel, "personnel", 30439},
    {Request::Transfer1, "transfer-1", 30440},
    {Request::Transfer2, "transfer-2", 30441},
    {Request::Transfer3, "transfer-3", 30443},
    {Request::Transfer4, "transfer-4", 30444},
    {Request::Transfer5, "transfer-5", 30445},
    {Request::AuxMenu, "aux-menu", 30446},
    {Request::PickRun, "pick-run", 30447},
    {Request::PostOut, "post-out", 30448},
    {Request::PostTot, "post-tot", 30449},
    {Request::Transfer6, "transfer-6", 30450},
    {Request::Kv1Kv2, "kv1kv2", 30451},
    {Request::NumberCopy, "number-copy", 30592},
};

/// The cleared block with only the byte at `offset` raised.
std::string clearedWithRaised(std::size_t offset) {
    DataBlock block;
    block.clear();
    std::string image(rawView(block));
    image[offset] = '1';
    return image;
}

TEST(RequestFlags, EachRequestRaisesExactlyTheByteAtItsPublishedOffset) {
    // A request added to the enum's table without a row here fails at once instead of going
    // untested.
    ASSERT_EQ(dialog::allRequests().size(), std::size(kCases));
    for (const FlagCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string expected = clearedWithRaised(c.offset);
        DataBlock byDialog;
        byDialog.clear();
        dialog::raiseRequest(byDialog, c.request);
        // Comparing the whole block also shows a second byte changed by mistake.
        EXPECT_EQ(rawView(byDialog), expected);
        const ScriptRequest* request = findScriptRequest(c.name);
        // The pointer is used a few lines below, so an unknown name has to end the test here.
        ASSERT_NE(request, nullptr);
        DataBlock byScript;
        byScript.clear();
        (byScript.*request->flag).set(true);
        EXPECT_EQ(rawView(byScript), expected);
    }
}

TEST(RequestFlags, LoweringClearsEveryRaisedFlagAndLeavesTheUntestedDigit) {
    DataBlock block;
    block.clear();
    // Set through the raw bytes, so that this test does not depend on raiseRequest.
    for (const FlagCase& c : kCases) reinterpret_cast<char*>(&block)[c.offset] = '1';
    reinterpret_cast<char*>(&block)[30442] = '1';
    dialog::lowerRequests(block);
    for (const FlagCase& c : kCases) EXPECT_EQ(reinterpret_cast<char*>(&block)[c.offset], '0') << c.offset;
    // Offset 30442 belongs to no request. Lowering must go flag by flag, because clearing the
    // whole range would wipe this digit too.
    EXPECT_EQ(reinterpret_cast<char*>(&block)[30442], '1');
}

}  // namespace
}  // namespace kv
