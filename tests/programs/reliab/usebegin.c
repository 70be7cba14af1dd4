/* Opens a data folder for use. */
#include "launch_log.h"

LOGGED_PROGRAM(usebegin, "usebegin", "USEBEGIN")
