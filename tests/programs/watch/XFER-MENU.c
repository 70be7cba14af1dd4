/* XFER-MENU, watching the window. */
#include "watched_program.h"

WATCHED_PROGRAM(XFER__MENU, "XFER-MENU")
