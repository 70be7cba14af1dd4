/* A preloaded library of the demo suite (also serves module3.dll and module3.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(module3)
