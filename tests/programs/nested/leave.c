/* Raises the exit request (the first byte of the data block) and returns 7. */
#include "kv_program.h"

KV_ENTRY int leave(void *control, char *data) {
    (void)control;
    data[0] = '1';
    return 7;
}
