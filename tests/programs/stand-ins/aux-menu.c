/* The auxiliary menu, in C: with the signon and payroll of the reliab set it
 * stands in for the demo's COBOL modules where cobc builds none (Windows). */
#include "../reliab/launch_log.h"

LOGGED_PROGRAM(aux__menu, "aux-menu", "AUX-MENU")
