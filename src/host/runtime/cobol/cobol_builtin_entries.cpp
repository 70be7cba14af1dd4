/*
 * Gives each built-in slot a distinct C function address: slotEntry is instantiated once per slot,
 * and a table made at compile time holds the addresses for builtinEntry to look up.
 */
#include "host/runtime/cobol/cobol_builtin_entries.hpp"

#include <array>
#include <utility>

#include "host/runtime/cobol/cobol_calls.hpp"

namespace kv {

namespace {

using P = void*;
/// Takes the most blocks a call can pass; the caller's count says how many are real.
using Entry = int (*)(P, P, P, P, P, P, P, P, P, P, P, P, P, P, P, P);

template <std::size_t Slot>
int slotEntry(P a0, P a1, P a2, P a3, P a4, P a5, P a6, P a7, P a8, P a9, P a10, P a11, P a12, P a13, P a14,
              P a15) {
    void* const arguments[] = {a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15};
    CobolCalls* calls = cobolCallTarget();
    // With no started target there is nothing to call, and the COBOL caller gets 0.
    return calls != nullptr ? calls->callBuiltin(Slot, arguments) : 0;
}

template <std::size_t... Slot>
constexpr std::array<Entry, sizeof...(Slot)> makeEntries(std::index_sequence<Slot...>) {
    return {&slotEntry<Slot>...};
}

constexpr auto kEntries = makeEntries(std::make_index_sequence<kBuiltinEntrySlots>{});

}  // namespace

// at() throws std::out_of_range for a slot of 16 or more.
void* builtinEntry(std::size_t slot) { return reinterpret_cast<void*>(kEntries.at(slot)); }

}  // namespace kv
