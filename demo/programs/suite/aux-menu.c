/* The auxiliary menu. It stays loaded between launches, so its counter
 * goes on counting. */
#include "../demo_program.h"

static int launches;

KV_ENTRY int aux__menu(void *block) {
    demo_title("aux-menu", "auxiliary menu");
    demo_show_launch_block(block);
    printf("Launched %d time(s) since kvshell started.\n\n", ++launches);
    demo_wait();
    return 0;
}
