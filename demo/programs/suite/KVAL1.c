/* A preloaded library of the demo suite (also serves KVAL1.dll and KVAL1.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(KVAL1)
