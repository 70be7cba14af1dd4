/*
 * Holds the rules the shell's blocks are checked against and aborts at the first one broken. The
 * data-block checks work on raw byte offsets: one table lists the fields the shell may write,
 * another the request flags, taken from the shell's own dispatch table. The remaining checks look
 * at the error code and at the fixed frames around the report and panel texts.
 */
#include "invariants.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>

#include "shell/loop/dispatch_table.hpp"

namespace kv::fuzz {

namespace {

struct Range {
    std::size_t first, size;
};

// Offset and size come from the struct, so a moved or widened field needs no change here. A
// further field the shell may write needs its own row and a larger array count.
#define KV_DATA_FIELD(member) \
    Range { offsetof(DataBlock, member), sizeof(DataBlock::member) }

/// The data-block fields the shell may write after the start-up clearing.
constexpr std::array<Range, 12> kShellFields = {{
    KV_DATA_FIELD(environmentCode),
    KV_DATA_FIELD(dataPath),
    KV_DATA_FIELD(versionText),
    KV_DATA_FIELD(versionDateText),
    KV_DATA_FIELD(releaseText),
    KV_DATA_FIELD(folderList),
    KV_DATA_FIELD(folderCount),
    KV_DATA_FIELD(currentYear),
    KV_DATA_FIELD(functionCode),
    KV_DATA_FIELD(dataPathStatus),
    KV_DATA_FIELD(today),
    KV_DATA_FIELD(listIndex),
}};

#undef KV_DATA_FIELD

/// Where a flag lies in the data block (member pointers have no constant offset).
std::size_t offsetOfFlag(Flag DataBlock::*flag) {
    static const DataBlock probe{};
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*flag)) -
                                    reinterpret_cast<const char*>(&probe));
}

std::array<std::size_t, 23> requestFlagOffsets() {
    std::array<std::size_t, 23> offsets{};
    // The 23 slots are 22 dispatch rows and one untested flag. A new row stops the build here
    // until the array sizes are raised, in the header too.
    static_assert(std::tuple_size_v<decltype(kDispatchTable)> + 1 == std::tuple_size_v<decltype(offsets)>);
    std::size_t n = 0;
    for (const DispatchRow& row : kDispatchTable) offsets[n++] = offsetOfFlag(row.flag);
    offsets[n] = offsetof(DataBlock, untestedFlag30442);
    // In offset order, so that a kept input picks the same flag as before.
    std::sort(offsets.begin(), offsets.end());
    return offsets;
}

constexpr std::array<std::string_view, 7> kPublishedCodes = {"030", "600", "601", "602", "603", "704", "852"};

// Keeps printable ASCII and turns other bytes into hex: 0x41 gives A, 0x0a gives \x0a. The loop
// variable is unsigned so that bytes from 0x80 up are not sign-extended; four characters and the
// terminator fill hex.
std::string printable(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += (c >= 0x20 && c < 0x7f) ? std::string(1, static_cast<char>(c)) : std::string(hex);
    }
    return out;
}

}  // namespace

// The length is passed along because a string_view need not end in a null byte.
void fail(std::string_view what) {
    std::fprintf(stderr, "INVARIANT BROKEN: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

const std::array<std::size_t, 23>& requestFlags() {
    static const std::array<std::size_t, 23> offsets = requestFlagOffsets();
    return offsets;
}

bool shellMayWrite(std::size_t offset) {
    // A range of first 100 and size 4 covers 100 to 103: 103 gives 3, which is below 4, and 104
    // gives 4. Testing first keeps the unsigned subtraction from wrapping.
    for (const Range& r : kShellFields)
        if (offset >= r.first && offset - r.first < r.size) return true;
    return false;
}

// leftByDialog must be at least as long as the block, since it is indexed without a length check.
// Writing back an equal value goes unnoticed.
void checkDataBlockKept(std::string_view leftByDialog, const DataBlock& handedBack) {
    const std::string_view now = rawView(handedBack);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == leftByDialog[i] || shellMayWrite(i)) continue;
        fail("the shell wrote data-block byte " + std::to_string(i) + ": '" +
             printable(leftByDialog.substr(i, 1)) + "' became '" + printable(now.substr(i, 1)) + "'");
    }
}

// Moves played before start-up may have raised flags or filled these fields, so this also shows
// that start-up reset them.
void checkStartState(const DataBlock& data) {
    const std::string_view bytes = rawView(data);
    for (std::size_t offset : requestFlags())
        if (bytes[offset] != '0')
            fail("request flag at " + std::to_string(offset) + " is not \"0\" at start");
    if (data.functionCode.view() != "0000") fail("function code is not \"0000\" at start");
    if (data.listIndex.view() != "0000") fail("list index is not \"0000\" at start");
}

// The match is exact: "030" passes, "30" does not.
void checkErrorCode(std::string_view code) {
    for (std::string_view published : kPublishedCodes)
        if (code == published) return;
    fail("errnote got the unpublished error code '" + printable(code) + "'");
}

// The report text between lead and trailer is free to change and is not checked.
void checkErrorReportFrame(const ErrorReportBlock& block) {
    if (block.lead.view() != "0 ")
        fail("error report bytes 0-1 changed to '" + printable(block.lead.view()) + "'");
    if (!block.trailer.isBlank())
        fail("error report bytes 81-156 changed to '" + printable(block.trailer.view()) + "'");
}

void checkMessagePanelFrame(const MessagePanelBlock& block) {
    if (block.lead.view() != "0000" || block.trail.view() != "00")
        fail("msgpanel got the frame '" + printable(block.lead.view()) + "' / '" +
             printable(block.trail.view()) + "'");
}

}  // namespace kv::fuzz
