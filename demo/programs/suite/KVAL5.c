/* A preloaded library of the demo suite (also serves KVAL5.dll and KVAL5.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(KVAL5)
