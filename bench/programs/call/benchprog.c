/* The program of the call round trip: counts its calls in static storage
 * (so an unload that does not unload would show) and writes into its block. */
#include "kv_program.h"

static int calls;

KV_ENTRY int benchprog(char *block) {
    ++calls;
    block[0] = (char)('0' + calls % 10);
    return calls;
}
