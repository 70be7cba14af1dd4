/* Writes through an address no program may write to: a crash, as a program
 * with a bad pointer makes one. Not address 0, which a sanitizer of the
 * build would catch first and end the run in its own way. */
#include <stdint.h>

#include "kv_program.h"

/* Read at run time, so that no compiler sees the bad write coming. */
static volatile uintptr_t nowhere = 16;

KV_ENTRY int post__out(void *block) {
    (void)block;
    *(volatile int *)nowhere = 1;
    return 0;
}
