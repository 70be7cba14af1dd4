/* A file named for the program noentry that holds no entry of that name. */
#include "kv_program.h"

KV_ENTRY int something_else(void) { return 1; }
