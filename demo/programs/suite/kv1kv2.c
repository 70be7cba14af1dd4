/* KV1 to KV2 conversion (demo): shows what it received. */
#include "../demo_program.h"

KV_ENTRY int kv1kv2(void *block) {
    demo_title("kv1kv2", "KV1 to KV2 conversion");
    demo_show_launch_block(block);
    demo_wait();
    return 0;
}
