/* A preloaded library of the demo suite (also serves local.dll and local.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(local)
