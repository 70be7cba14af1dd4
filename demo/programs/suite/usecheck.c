/* May the data folder be removed? Yes (function code 0), unless it holds a
 * file named LOCK or another session has it open (an in-use mark,
 * demo_program.h). */
#include "../demo_program.h"

KV_ENTRY int usecheck(void *block) {
    char windows[101], folder[512], lock[600], mark[256];
    demo_title("usecheck", "may the data folder be removed?");
    demo_show_launch_block(block);
    demo_field(block, KV_LAUNCH_DATA_PATH, KV_LAUNCH_DATA_PATH_WIDTH, windows);
    int locked = 1, inUse = 0;
    if (demo_host_path(windows, folder, sizeof folder)) {
        snprintf(lock, sizeof lock, "%s/LOCK", folder);
        locked = access(lock, F_OK) == 0;
        inUse = demo_find_in_use_mark(folder, mark, sizeof mark);
    }
    if (inUse)
        printf(
            "The data folder is in use (%s): it stays. A mark left by a session that ended without\n"
            "useend can be deleted once no clerk has the folder open.\n",
            mark);
    else
        printf(locked ? "The data folder is locked: it stays.\n" : "The data folder may be removed.\n");
    if (locked || inUse) demo_wait();
    demo_set_digits(block, KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH, locked || inUse ? 1 : 0);
    return 0;
}
