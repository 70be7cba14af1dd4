#pragma once
// The help request block passed to DSONLINE.

#include <cstddef>

#include "record/field.hpp"

namespace kv {

struct HelpRequestBlock {
    Bytes<12> lead;  //  0: not read
    Text<32> topic;  // 12: page below the help file's html folder
};
static_assert(sizeof(HelpRequestBlock) == 44);
static_assert(offsetof(HelpRequestBlock, topic) == 12);

}  // namespace kv
