/* Sets up a newly created data folder: writes its master file. */
#include "../demo_program.h"

KV_ENTRY int new__set(void *block) {
    char windows[101], folder[512], master[51], file[600];
    demo_title("new-set", "set up a new data folder");
    demo_show_launch_block(block);
    demo_field(block, LB_DATA_PATH, LB_DATA_PATH_W, windows);
    demo_field(block, LB_MASTER, LB_MASTER_W, master);
    if (!demo_host_path(windows, folder, sizeof folder)) {
        printf("%s is on no drive of KV_DRIVES; nothing written.\n", windows);
        demo_set_digits(block, LB_FUNCTION, LB_FUNCTION_W, 1);
        return 0;
    }
    snprintf(file, sizeof file, "%s/%s", folder, master[0] ? master : "master.dat");
    FILE *out = fopen(file, "wx"); /* never overwrite an existing master file */
    if (out) {
        char name[101];
        demo_field(block, LB_DATA_NAME, LB_DATA_NAME_W, name);
        fprintf(out, "MASTER %s\n", name);
        fclose(out);
        printf("Wrote %s.\n", file);
    } else {
        printf("Could not write %s; left as it is.\n", file);
    }
    demo_set_digits(block, LB_FUNCTION, LB_FUNCTION_W, 0);
    return 0;
}
