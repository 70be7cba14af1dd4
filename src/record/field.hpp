#pragma once
// Fixed-width field types. Every block that crosses to another component is
// built only from these, so a struct's size and offsets are exactly the
// published layout (each is a one-byte-aligned wrapper over a char array).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "record/utf8_characters.hpp"

namespace kv {

/// A blank-padded field's text without its trailing blanks.
constexpr std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

/// Left-aligned, blank-padded text.
template <std::size_t N>
struct Text {
    char bytes[N];

    static constexpr std::size_t size = N;

    /// Pads, or cuts between two characters (a field never ends in half of one).
    void set(std::string_view text) {
        const std::size_t n = wholeCharactersWithin(text, N).size();
        std::memcpy(bytes, text.data(), n);
        std::memset(bytes + n, ' ', N - n);
    }
    void blank() { std::memset(bytes, ' ', N); }
    std::string_view view() const { return {bytes, N}; }
    /// The text without its trailing blanks.
    std::string_view trimmed() const { return withoutTrailingBlanks(view()); }
    bool isBlank() const { return trimmed().empty(); }
    bool startsWith(std::string_view prefix) const { return view().substr(0, prefix.size()) == prefix; }
};

/// Unsigned ASCII digits, right-aligned with leading zeros.
template <std::size_t N>
struct Digits {
    char bytes[N];

    static constexpr std::size_t size = N;

    /// The number, or nothing when any byte is not a digit: a stray byte is
    /// never read as 0.
    std::optional<std::uint64_t> value() const {
        std::uint64_t n = 0;
        for (char c : bytes) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return n;
    }
    bool is(std::uint64_t n) const { return value() == n; }
    /// Writes the low N digits of n.
    void setValue(std::uint64_t n) {
        for (std::size_t i = N; i-- > 0;) {
            bytes[i] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
    }
    void zero() { std::memset(bytes, '0', N); }
    std::string_view view() const { return {bytes, N}; }
};

/// One request or state digit; raised only by "1".
struct Flag {
    char byte;

    bool raised() const { return byte == '1'; }
    void set(bool on) { byte = on ? '1' : '0'; }
    void lower() { byte = '0'; }
};

/// Native (little-endian) binary exchanged with the platform.
template <std::size_t N>
struct LittleEndian {
    unsigned char bytes[N];

    std::uint64_t value() const {
        std::uint64_t n = 0;
        for (std::size_t i = N; i-- > 0;) n = (n << 8) | bytes[i];
        return n;
    }
    void setValue(std::uint64_t n) {
        for (std::size_t i = 0; i < N; ++i, n >>= 8) bytes[i] = static_cast<unsigned char>(n & 0xff);
    }
};

/// Big-endian binary, most significant byte first.
template <std::size_t N>
struct BigEndian {
    unsigned char bytes[N];

    std::uint64_t value() const {
        std::uint64_t n = 0;
        for (unsigned char b : bytes) n = (n << 8) | b;
        return n;
    }
    void setValue(std::uint64_t n) {
        for (std::size_t i = N; i-- > 0; n >>= 8) bytes[i] = static_cast<unsigned char>(n & 0xff);
    }
};

/// Raw bytes whose meaning belongs to someone else.
template <std::size_t N>
struct Bytes {
    unsigned char bytes[N];

    void fill(unsigned char b) { std::memset(bytes, b, N); }
};

/// Fills any block with one byte (blanks, the default fill).
template <typename Block>
void fillBlock(Block& block, unsigned char byte) {
    std::memset(static_cast<void*>(&block), byte, sizeof(Block));
}

/// The block as its raw bytes, for copies and comparisons.
template <typename Block>
std::string_view rawView(const Block& block) {
    return {reinterpret_cast<const char*>(&block), sizeof(Block)};
}

}  // namespace kv
