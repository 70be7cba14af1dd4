#pragma once
// Blocks of the error report module (errnote) and the message panel (msgpanel).

#include <cstddef>

#include "record/field.hpp"

namespace kv {

struct ErrorReportBlock {
    Text<2> lead;      //  0: never set by the shell
    Digits<3> code;    //  2
    Text<76> text;     //  5: set only with code 030
    Text<76> trailer;  // 81: never set by the shell; blanks
};
static_assert(sizeof(ErrorReportBlock) == 157);
static_assert(offsetof(ErrorReportBlock, code) == 2);
static_assert(offsetof(ErrorReportBlock, text) == 5);
static_assert(offsetof(ErrorReportBlock, trailer) == 81);

struct MessagePanelBlock {
    Digits<4> lead;   //  0: always "0000"
    Text<80> text;    //  4
    Digits<2> trail;  // 84: always "00"

    /// "0000", 80 blanks, "00": done before every message.
    void reset() {
        lead.zero();
        text.blank();
        trail.zero();
    }
};
static_assert(sizeof(MessagePanelBlock) == 86);
static_assert(offsetof(MessagePanelBlock, text) == 4);
static_assert(offsetof(MessagePanelBlock, trail) == 84);

}  // namespace kv
