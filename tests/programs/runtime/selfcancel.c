/* Unloads itself while it runs (as a nested cancel of a caller would), then
 * goes on running its own code: the run-time must keep it loaded until it
 * returns. Counts calls in static storage to show the next call is fresh. */
#include "kv_program.h"

static int calls;

KV_ENTRY int selfcancel(void) {
    kv_cancel("selfcancel");
    return ++calls;
}
