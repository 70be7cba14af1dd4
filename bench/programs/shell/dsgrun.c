/* The dialog of the whole-process run: raises the exit request (the first
 * byte of the data block) on its first call and returns 0. */
#include "kv_program.h"

KV_ENTRY int dsgrun(void *control, char *data) {
    (void)control;
    data[0] = '1';
    return 0;
}
