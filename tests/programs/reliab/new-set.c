/* Sets up a new data folder. */
#include "launch_log.h"

LOGGED_PROGRAM(new__set, "new-set", "NEW_SET")
