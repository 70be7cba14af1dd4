#pragma once
// Drawing values from the fuzz input. An input that is used up draws zeros
// and empty texts, which every caller takes as "as usual".

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kv::fuzz {

/// A text of 0 to max bytes, any byte value.
inline std::string drawText(FuzzedDataProvider& in, std::size_t max) {
    return in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, max));
}

/// n digits, right-aligned with leading zeros, or n arbitrary bytes: a
/// program or the dialog mostly writes what it should, sometimes anything.
inline std::string drawDigitsOrBytes(FuzzedDataProvider& in, std::size_t n) {
    if (in.ConsumeBool()) return in.ConsumeBytesAsString(n);
    std::uint64_t limit = 1;
    for (std::size_t i = 0; i < n; ++i) limit *= 10;
    std::string digits(n, '0');
    std::uint64_t value = in.ConsumeIntegralInRange<std::uint64_t>(0, limit - 1);
    for (std::size_t i = n; i-- > 0; value /= 10) digits[i] = static_cast<char>('0' + value % 10);
    return digits;
}

/// Copies the bytes into a field from its first position, cut at its end.
inline void writeInto(char* field, std::size_t width, const std::string& bytes) {
    std::copy_n(bytes.begin(), std::min(width, bytes.size()), field);
}

}  // namespace kv::fuzz
