/* kv1kv2, watching the window. */
#include "watched_program.h"

WATCHED_PROGRAM(kv1kv2, "kv1kv2")
