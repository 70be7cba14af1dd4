/* A shared object named limited.so without the entry "limited": the program
 * is present as a file but cannot be called. */
#include "launch_log.h"

LOGGED_PROGRAM(limited_but_misnamed, "limited", "LIMITED")
