/* A preloaded library of the demo suite (also serves KVAL3.dll and KVAL3.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(KVAL3)
