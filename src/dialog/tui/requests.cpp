/*
 * Finds the flag of a request in a DataBlock through a table of member pointers, indexed by the
 * request's enum value. The list of all requests is built from the same table at compile time, so
 * the two cannot differ. Raising touches one flag and leaves earlier ones up; lowering walks the
 * whole list.
 */
#include "dialog/tui/requests.hpp"

#include <array>
#include <iterator>

namespace kv::tui {

namespace {

// The member pointer names a field without a block; requestFlag supplies the block.
struct FlagOf {
    Request request;
    Flag DataBlock::*flag;
};

// A row's position must equal its request's enum value, so a new row goes where the enum has it,
// not at the end by habit.
constexpr FlagOf kFlags[] = {
    {Request::Exit, &DataBlock::exitRequest},
    {Request::Document, &DataBlock::documentRequest},
    {Request::PathChange, &DataBlock::pathChangeRequest},
    {Request::DataPath, &DataBlock::dataPathRequest},
    {Request::PdfTool, &DataBlock::pdfToolRequest},
    {Request::OpenFolder, &DataBlock::openFolderRequest},
    {Request::FolderList, &DataBlock::folderListRequest},
    {Request::NewFolder, &DataBlock::newFolderRequest},
    {Request::RemoveFolder, &DataBlock::removeFolderRequest},
    {Request::Personnel, &DataBlock::personnelRequest},
    {Request::Transfer1, &DataBlock::transferRequest1},
    {Request::Transfer2, &DataBlock::transferRequest2},
    {Request::Transfer3, &DataBlock::transferRequest3},
    {Request::Transfer4, &DataBlock::transferRequest4},
    {Request::Transfer5, &DataBlock::transferRequest5},
    {Request::Transfer6, &DataBlock::transferRequest6},
    {Request::AuxMenu, &DataBlock::auxMenuRequest},
    {Request::PickRun, &DataBlock::pickRunRequest},
    {Request::PostOut, &DataBlock::postOutRequest},
    {Request::PostTot, &DataBlock::postTotRequest},
    {Request::Kv1Kv2, &DataBlock::kv1kv2Request},
    {Request::NumberCopy, &DataBlock::numberCopyRequest},
};

// Has static storage, so the span from allRequests stays valid.
constexpr auto kAll = [] {
    std::array<Request, std::size(kFlags)> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = kFlags[i].request;
    return all;
}();

}  // namespace

// There is no range check: the request must have a row. The reference lets callers change the
// block itself.
Flag& requestFlag(DataBlock& block, Request request) {
    // The table is in enum order.
    return block.*(kFlags[static_cast<std::size_t>(request)].flag);
}

std::span<const Request> allRequests() { return kAll; }

void raiseRequest(DataBlock& block, Request request) { requestFlag(block, request).set(true); }

void lowerRequests(DataBlock& block) {
    for (Request request : kAll) requestFlag(block, request).lower();
}

static_assert([] {
    for (std::size_t i = 0; i < std::size(kFlags); ++i)
        if (static_cast<std::size_t>(kFlags[i].request) != i) return false;
    return true;
}());

}  // namespace kv::tui
