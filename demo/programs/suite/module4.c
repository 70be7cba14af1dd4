/* A preloaded library of the demo suite (also serves module4.dll and module4.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(module4)
