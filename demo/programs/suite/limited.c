/* the payroll program, read-only access (demo): shows what it received. */
#include "../demo_program.h"

KV_ENTRY int limited(void *block) {
    demo_title("limited", "the payroll program, read-only access");
    demo_show_launch_block(block);
    demo_wait();
    return 0;
}
