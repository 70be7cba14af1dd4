/* aux-menu, watching the window. */
#include "watched_program.h"

WATCHED_PROGRAM(aux__menu, "aux-menu")
