/* A preloaded library of the demo suite (also serves module5.dll and module5.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(module5)
