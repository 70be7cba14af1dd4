#include "invariants.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kv::fuzz {

namespace {

struct Range {
    std::size_t first, last;  // inclusive
};

/// The data-block fields the shell may write after the start-up clearing.
constexpr std::array<Range, 12> kShellFields = {{
    {1, 4},          // environment code
    {8, 127},        // data path
    {128, 157},      // version text
    {158, 187},      // version date text
    {197, 211},      // release text
    {233, 30232},    // folder list
    {30233, 30235},  // folder count
    {30336, 30337},  // current year
    {30339, 30342},  // function code
    {30343, 30346},  // data path status
    {30427, 30434},  // today
    {30502, 30505},  // list index
}};

constexpr std::array<std::string_view, 7> kPublishedCodes = {"030", "600", "601", "602",
                                                             "603", "704", "852"};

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

void fail(std::string_view what) {
    std::fprintf(stderr, "INVARIANT BROKEN: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

bool shellMayWrite(std::size_t offset) {
    for (const Range& r : kShellFields)
        if (offset >= r.first && offset <= r.last) return true;
    return false;
}

void checkDataBlockKept(std::string_view leftByDialog, const DataBlock& handedBack) {
    const std::string_view now = rawView(handedBack);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] == leftByDialog[i] || shellMayWrite(i)) continue;
        fail("the shell wrote data-block byte " + std::to_string(i) + ": '" +
                           printable(leftByDialog.substr(i, 1)) + "' became '" + printable(now.substr(i, 1)) +
                           "'");
    }
}

void checkStartState(const DataBlock& data) {
    const std::string_view bytes = rawView(data);
    for (std::size_t offset : kRequestFlags)
        if (bytes[offset] != '0') fail("request flag at " + std::to_string(offset) + " is not \"0\" at start");
    if (data.functionCode.view() != "0000") fail("function code is not \"0000\" at start");
    if (data.listIndex.view() != "0000") fail("list index is not \"0000\" at start");
}

void checkErrorCode(std::string_view code) {
    for (std::string_view published : kPublishedCodes)
        if (code == published) return;
    fail("errnote got the unpublished error code '" + printable(code) + "'");
}

void checkErrorReportFrame(const ErrorReportBlock& block) {
    if (block.lead.view() != "0 ") fail("error report bytes 0-1 changed to '" + printable(block.lead.view()) + "'");
    if (!block.trailer.isBlank()) fail("error report bytes 81-156 changed to '" + printable(block.trailer.view()) + "'");
}

void checkMessagePanelFrame(const MessagePanelBlock& block) {
    if (block.lead.view() != "0000" || block.trail.view() != "00")
        fail("msgpanel got the frame '" + printable(block.lead.view()) + "' / '" + printable(block.trail.view()) + "'");
}

}  // namespace kv::fuzz
