#pragma once
// What the shell must never do, checked by the fuzzer on every return to the
// dialog and every call of errnote and msgpanel. A broken invariant aborts
// with a message naming it, so libFuzzer keeps the input as a crash.

#include <array>
#include <cstddef>
#include <string_view>

#include "record/data_block.hpp"
#include "record/report_blocks.hpp"

namespace kv::fuzz {

/// Data-block offsets of every request flag: those of the dispatch table and
/// the untested one at 30442, in offset order.
const std::array<std::size_t, 23>& requestFlags();

/// Reports a broken invariant and aborts.
[[noreturn]] void fail(std::string_view what);

/// Whether the shell may write the data-block byte at this offset after the
/// start-up clearing (environment code, data path, texts, folder list and
/// count, current year, function code, data path status, today, list index).
bool shellMayWrite(std::size_t offset);

/// Every byte the shell may not write is as the dialog left it.
void checkDataBlockKept(std::string_view leftByDialog, const DataBlock& handedBack);

/// Before the first dialog call: every request flag "0", function code and
/// list index "0000".
void checkStartState(const DataBlock& data);

/// The error code reported to errnote is a published one.
void checkErrorCode(std::string_view code);

/// Bytes 0-1 and 81-156 of the error report block keep their load-time values.
void checkErrorReportFrame(const ErrorReportBlock& block);

/// The message panel block reaches msgpanel as "0000", text, "00".
void checkMessagePanelFrame(const MessagePanelBlock& block);

}  // namespace kv::fuzz
