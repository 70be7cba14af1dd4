/*
 * Builds the symbol of a program name byte by byte, so that each lookup of one name asks for the
 * same symbol.
 */
#include "host/runtime/symbol_name.hpp"

namespace kv {

namespace {

bool isAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool isKept(unsigned char c) {
    return isAsciiDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

std::string entrySymbol(std::string_view programName) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string symbol;
    if (!programName.empty() && isAsciiDigit(static_cast<unsigned char>(programName.front()))) symbol += '_';
    for (char byte : programName) {
        // Where char is signed, 0xE4 would be negative and index outside kHex; unsigned, it splits
        // into E and 4.
        const auto c = static_cast<unsigned char>(byte);
        if (isKept(c)) {
            symbol += byte;
        } else if (c == '-') {
            symbol += "__";
        } else {
            symbol += '_';
            symbol += kHex[c >> 4];
            symbol += kHex[c & 0x0F];
        }
    }
    return symbol;
}

}  // namespace kv
