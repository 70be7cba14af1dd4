/* Calls its sibling counter by name through the shell's run-time and passes
 * its own block on; 100 + counter's result, or -1 when counter is not found. */
#include "kv_program.h"

KV_ENTRY int caller(void *block) {
    void *blocks[1] = {block};
    int found = 0;
    int result = kv_call("counter", 1, blocks, &found);
    return found ? 100 + result : -1;
}
