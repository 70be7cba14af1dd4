/* A preloaded library of the demo suite (also serves KVAL2.dll and KVAL2.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(KVAL2)
