#pragma once
// The bytes that never belong in a name, a value or a line shown to the
// clerk: the ASCII control characters.

namespace kv {

/// Below 0x20, or DEL (0x7F).
constexpr bool isControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

}  // namespace kv
