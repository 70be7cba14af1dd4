/* A library with one entry and nothing else: the whole-process run links it
 * under the name of every library the shell loads at start. */
#include "kv_program.h"

KV_ENTRY int bench_empty_library(void) { return 0; }
