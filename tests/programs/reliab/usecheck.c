/* Checks that a data folder may be removed. */
#include "launch_log.h"

LOGGED_PROGRAM(usecheck, "usecheck", "USECHECK")
