/* A preloaded library of the demo suite (also serves KVAL4.dll and KVAL4.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(KVAL4)
