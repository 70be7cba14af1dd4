/* May the data folder be removed? Yes (function code 0), unless it holds a
 * file named LOCK. */
#include "../demo_program.h"

KV_ENTRY int usecheck(void *block) {
    char windows[101], folder[512], lock[600];
    demo_title("usecheck", "may the data folder be removed?");
    demo_show_launch_block(block);
    demo_field(block, KV_LAUNCH_DATA_PATH, KV_LAUNCH_DATA_PATH_WIDTH, windows);
    int locked = 1;
    if (demo_host_path(windows, folder, sizeof folder)) {
        snprintf(lock, sizeof lock, "%s/LOCK", folder);
        locked = access(lock, F_OK) == 0;
    }
    printf(locked ? "The data folder is locked: it stays.\n" : "The data folder may be removed.\n");
    if (locked) demo_wait();
    demo_set_digits(block, KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH, locked ? 1 : 0);
    return 0;
}
