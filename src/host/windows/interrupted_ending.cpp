#include "host/system/interrupted_ending.hpp"

namespace kv {

void chainCobolInterruptions(void (*)(void (*)(int))) {}

}  // namespace kv
