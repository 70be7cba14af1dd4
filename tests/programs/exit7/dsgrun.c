/* A dialog run-time that asks to leave at once: it raises the exit request
 * (the first byte of the data block) and returns 7. */
#include "kv_program.h"

KV_ENTRY int dsgrun(void *control, char *data) {
    (void)control;
    data[0] = '1';
    return 7;
}
