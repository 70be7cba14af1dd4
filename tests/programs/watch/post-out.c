/* post-out, watching the window. */
#include "watched_program.h"

WATCHED_PROGRAM(post__out, "post-out")
