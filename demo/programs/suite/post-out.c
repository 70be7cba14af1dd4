/* post the payments out (demo): shows what it received. */
#include "../demo_program.h"

KV_ENTRY int post__out(void *block) {
    demo_title("post-out", "post the payments out");
    demo_show_launch_block(block);
    demo_wait();
    return 0;
}
