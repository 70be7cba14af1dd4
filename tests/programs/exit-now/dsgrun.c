/* A site's dialog run-time that ends the process at once, as a COBOL
 * dialog's STOP RUN does: nothing the shell still holds is said after it. */
#include <stdlib.h>

#include "kv_program.h"

KV_ENTRY int dsgrun(void *control, char *data) {
    (void)control;
    (void)data;
    exit(5);
}
