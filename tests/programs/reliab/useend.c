/* Closes a data folder after use. */
#include "launch_log.h"

LOGGED_PROGRAM(useend, "useend", "USEEND")
