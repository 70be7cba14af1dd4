/* Writes through an address no program may write to: a crash, as a program
 * with a bad pointer makes one. Not address 0, which a sanitizer of the
 * build would catch first and end the run in its own way. */
#include <stdint.h>

#include "kv_program.h"

KV_ENTRY int post__out(void *block) {
    (void)block;
    volatile int *nowhere = (volatile int *)(uintptr_t)16;
    *nowhere = 1;
    return 0;
}
