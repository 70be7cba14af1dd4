/* Sets up a newly created data folder: writes its master file. A master
 * file that cannot be written whole (a full disk) is removed and the set-up
 * refused (function code 1), so that nothing runs on a folder without one. */
#include <errno.h>

#include "../demo_program.h"

KV_ENTRY int new__set(void *block) {
    char windows[101], folder[512], master[51], file[600];
    demo_title("new-set", "set up a new data folder");
    demo_show_launch_block(block);
    demo_field(block, KV_LAUNCH_DATA_PATH, KV_LAUNCH_DATA_PATH_WIDTH, windows);
    demo_field(block, KV_LAUNCH_MASTER_FILE, KV_LAUNCH_MASTER_FILE_WIDTH, master);
    if (!demo_host_path(windows, folder, sizeof folder)) {
        printf("%s is on no drive of KV_DRIVES; nothing written.\n", windows);
        demo_set_digits(block, KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH, 1);
        return 0;
    }
    snprintf(file, sizeof file, "%s/%s", folder, master[0] ? master : "master.dat");
    FILE *out = fopen(file, "wx"); /* never overwrite an existing master file */
    if (!out) {
        printf("Could not write %s; left as it is.\n", file);
        demo_set_digits(block, KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH, 0);
        return 0;
    }
    char name[101];
    demo_field(block, KV_LAUNCH_DATA_NAME, KV_LAUNCH_DATA_NAME_WIDTH, name);
    int written = fprintf(out, "MASTER %s\n", name) >= 0;
    written = fclose(out) == 0 && written;
    if (!written) {
        printf("Could not write %s: %s. The folder is not set up.\n", file, strerror(errno));
        remove(file);
        demo_wait();
        demo_set_digits(block, KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH, 1);
        return 0;
    }
    printf("Wrote %s.\n", file);
    demo_set_digits(block, KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH, 0);
    return 0;
}
