/* A preloaded library of the demo suite (also serves module2.dll and module2.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(module2)
