/* Counts its calls in static storage, which only a fresh load resets, and
 * writes the count into its block. */
#include "kv_program.h"

static int calls;

KV_ENTRY int counter(char *block) {
    ++calls;
    block[0] = (char)('0' + calls % 10);
    return calls;
}
