/*
 * Maps each request to its flag by using the enum's value as an index into kRequestFlags, so the
 * two must keep the same order.
 */
#include "builtins/dialog/logic/requests.hpp"

#include <array>
#include <iterator>

namespace kv::dialog {

namespace {

// The enum lists the data block's request flags in their table order.
static_assert(std::size(kRequestFlags) == static_cast<std::size_t>(Request::NumberCopy) + 1);
// With the size check, this pins the last entry; two entries swapped in the middle would still
// compile.
static_assert(kRequestFlags[static_cast<std::size_t>(Request::NumberCopy)].flag ==
              &DataBlock::numberCopyRequest);

// Built at compile time, so the span handed out by allRequests stays valid for the whole run.
constexpr auto kAll = [] {
    std::array<Request, std::size(kRequestFlags)> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<Request>(i);
    return all;
}();

}  // namespace

Flag& requestFlag(DataBlock& block, Request request) {
    return block.*(kRequestFlags[static_cast<std::size_t>(request)].flag);
}

std::span<const Request> allRequests() { return kAll; }

void raiseRequest(DataBlock& block, Request request) { requestFlag(block, request).set(true); }

// A request not named here counts as launching programs, including one added later.
bool launchesPrograms(Request request) {
    switch (request) {
        case Request::Exit:
        case Request::DataPath:
        case Request::PathChange:
        case Request::FolderList:
        case Request::NumberCopy:
            return false;
        default:
            return true;
    }
}

void lowerRequests(DataBlock& block) {
    for (const RequestFlag& request : kRequestFlags) (block.*request.flag).lower();
}

}  // namespace kv::dialog
