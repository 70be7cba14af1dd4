/* pick a payroll run (demo): shows what it received. */
#include "../demo_program.h"

KV_ENTRY int pick__run(void *block) {
    demo_title("pick-run", "pick a payroll run");
    demo_show_launch_block(block);
    demo_wait();
    return 0;
}
