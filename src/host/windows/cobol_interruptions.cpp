/*
 * Ignores the function it is given, so nothing is chained here.
 */
#include "host/cobol_interruptions.hpp"

namespace kv {

void chainCobolInterruptions(void (*)(void (*)(int))) {}

}  // namespace kv
