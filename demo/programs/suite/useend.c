/* stop using the data folder (demo): shows what it received. */
#include "../demo_program.h"

KV_ENTRY int useend(void *block) {
    demo_title("useend", "stop using the data folder");
    demo_show_launch_block(block);
    printf("Data folder released.\n");
    return 0;
}
