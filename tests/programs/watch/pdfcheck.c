/* pdfcheck, watching the window. */
#include "watched_program.h"

WATCHED_PROGRAM(pdfcheck, "pdfcheck")
