/* A dialog run-time that hands its blocks to its sibling "leave" through the
 * shell's kv_call, as a site's dialog would call the help entry; 99 when the
 * sibling cannot be found. */
#include "kv_program.h"

KV_ENTRY int dsgrun(void *control, void *data) {
    void *blocks[2] = {control, data};
    int found = 0;
    int result = kv_call("leave", 2, blocks, &found);
    return found ? result : 99;
}
