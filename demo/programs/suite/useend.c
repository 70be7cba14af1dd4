/* Stop using the data folder (demo): shows what it received and takes this
 * session's in-use mark away (demo_program.h). */
#include "../demo_program.h"

KV_ENTRY int useend(void *block) {
    char windows[101], folder[512], mark[600];
    demo_title("useend", "stop using the data folder");
    demo_show_launch_block(block);
    demo_field(block, KV_LAUNCH_DATA_PATH, KV_LAUNCH_DATA_PATH_WIDTH, windows);
    if (demo_host_path(windows, folder, sizeof folder)) {
        demo_in_use_mark(folder, mark, sizeof mark);
        remove(mark);
    }
    printf("Data folder released.\n");
    return 0;
}
