/* begin using the data folder (demo): shows what it received. */
#include "../demo_program.h"

KV_ENTRY int usebegin(void *block) {
    demo_title("usebegin", "begin using the data folder");
    demo_show_launch_block(block);
    printf("Data folder in use.\n");
    return 0;
}
