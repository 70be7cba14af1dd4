/* A preloaded library of the demo suite (also serves batch.dll and batch.lbr). */
#include "../demo_program.h"

DEMO_LIBRARY(batch)
