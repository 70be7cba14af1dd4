/* transfer menu (demo): shows what it received. */
#include "../demo_program.h"

KV_ENTRY int XFER__MENU(void *block) {
    demo_title("XFER-MENU", "transfer menu");
    demo_show_launch_block(block);
    demo_wait();
    return 0;
}
