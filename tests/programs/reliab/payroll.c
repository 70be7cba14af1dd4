/* The main program. */
#include "launch_log.h"

LOGGED_PROGRAM(payroll, "payroll", "PAYROLL")
