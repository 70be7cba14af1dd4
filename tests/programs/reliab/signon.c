/* Signs the user on. */
#include "launch_log.h"

LOGGED_PROGRAM(signon, "signon", "SIGNON")
