/* Removes a data folder. */
#include "launch_log.h"

LOGGED_PROGRAM(drop__set, "drop-set", "DROP_SET")
