#pragma once
// C entries for the built-in programs, which have no code of their own that
// a COBOL CALL could jump to: entry N calls the built-in of slot N through
// the shell, with as many blocks as the CALL passed.

#include <cstddef>

namespace kv {

inline constexpr std::size_t kBuiltinEntrySlots = 16;

/// The entry of a slot, as a COBOL program calls it.
void* builtinEntry(std::size_t slot);

}  // namespace kv
