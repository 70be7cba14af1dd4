#pragma once
// The dialog run-time's control block: 84 bytes, the first parameter of dsgrun.

#include <cstddef>
#include <string_view>

#include "record/field.hpp"

namespace kv {

struct ControlBlock {
    Digits<4> dataBlockVersion;    //  0
    Digits<1> interfaceVersion;    //  4
    Text<1> controlCode;           //  5
    Bytes<2> binary6;              //  6
    Text<16> dialogName;           //  8
    Digits<1> digit24;             // 24
    Text<1> text25;                // 25
    Bytes<2> binary26;             // 26
    Text<12> text28;               // 28
    BigEndian<2> dialogErrorCode;  // 40
    Bytes<2> binary42;             // 42
    Text<10> text44;               // 44
    Bytes<4> binary54;             // 54
    Text<6> text58;                // 58
    Bytes<2> binary64;             // 64
    Digits<2> digits66;            // 66
    Text<16> text68;               // 68

    /// The empty state: digits "0", text blank, binary zero.
    void clear();
};

/// Control code of a call that starts a new dialog.
inline constexpr std::string_view kStartDialogCode = "N";
/// Control code the dialog leaves so that the next call continues it.
inline constexpr std::string_view kContinueDialogCode = "C";

static_assert(sizeof(ControlBlock) == 84);
static_assert(offsetof(ControlBlock, interfaceVersion) == 4);
static_assert(offsetof(ControlBlock, controlCode) == 5);
static_assert(offsetof(ControlBlock, dialogName) == 8);
static_assert(offsetof(ControlBlock, digit24) == 24);
static_assert(offsetof(ControlBlock, dialogErrorCode) == 40);
static_assert(offsetof(ControlBlock, binary54) == 54);
static_assert(offsetof(ControlBlock, digits66) == 66);
static_assert(offsetof(ControlBlock, text68) == 68);

}  // namespace kv
