/* A preloaded library of the demo suite (also serves local2.dll and local2.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(local2)
