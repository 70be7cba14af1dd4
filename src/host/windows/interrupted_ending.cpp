#include "host/system/interrupted_ending.hpp"

namespace kv {

// The console ends its programs itself: the COBOL run-time's handlers stay as they are.
void chainCobolInterruptions(void (*)(void (*)(int))) {}

}  // namespace kv
