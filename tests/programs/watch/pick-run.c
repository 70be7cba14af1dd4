/* pick-run, watching the window. */
#include "watched_program.h"

WATCHED_PROGRAM(pick__run, "pick-run")
