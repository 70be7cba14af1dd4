/* Begin using the data folder (demo): shows what it received and marks the
 * folder in use by this session (demo_program.h), so that no other clerk
 * removes it meanwhile. */
#include <time.h>

#include "../demo_program.h"

KV_ENTRY int usebegin(void *block) {
    char windows[101], folder[512], mark[600], user[11];
    demo_title("usebegin", "begin using the data folder");
    demo_show_launch_block(block);
    demo_field(block, KV_LAUNCH_DATA_PATH, KV_LAUNCH_DATA_PATH_WIDTH, windows);
    demo_field(block, KV_LAUNCH_USER, KV_LAUNCH_USER_WIDTH, user);
    FILE *out = NULL;
    if (demo_host_path(windows, folder, sizeof folder)) {
        demo_in_use_mark(folder, mark, sizeof mark);
        out = fopen(mark, "w");
    }
    if (out) {
        time_t now = time(NULL);
        fprintf(out, "in use by %s since %s", user[0] ? user : "(no name)", ctime(&now));
        fclose(out);
        printf("Data folder in use.\n");
    } else {
        printf("Data folder in use (no mark could be written: others may remove it).\n");
    }
    return 0;
}
