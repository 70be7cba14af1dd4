/* post-tot, watching the window. */
#include "watched_program.h"

WATCHED_PROGRAM(post__tot, "post-tot")
