/* the payroll program, full access (demo): shows what it received. */
#include "../demo_program.h"

KV_ENTRY int payroll(void *block) {
    demo_title("payroll", "the payroll program, full access");
    demo_show_launch_block(block);
    demo_wait();
    return 0;
}
