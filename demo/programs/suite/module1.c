/* A preloaded library of the demo suite (also serves module1.dll and module1.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(module1)
