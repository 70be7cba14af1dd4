/* post the totals (demo): shows what it received. */
#include "../demo_program.h"

KV_ENTRY int post__tot(void *block) {
    demo_title("post-tot", "post the totals");
    demo_show_launch_block(block);
    demo_wait();
    return 0;
}
