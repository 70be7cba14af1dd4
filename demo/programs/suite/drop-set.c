/* Removes a data folder and the files in it. Only a folder that is named in
 * the launch block and lies on a mapped drive; a folder holding sub-folders
 * is left alone. */
#include "../demo_program.h"

#include <sys/stat.h>

static int drop_folder(const char *folder) {
    DIR *dir = opendir(folder);
    if (!dir) return 0;
    struct dirent *entry;
    char file[800];
    while ((entry = readdir(dir))) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        snprintf(file, sizeof file, "%s/%s", folder, entry->d_name);
        struct stat st;
        if (lstat(file, &st) == 0 && !S_ISDIR(st.st_mode)) unlink(file);
    }
    closedir(dir);
    return rmdir(folder) == 0;
}

KV_ENTRY int drop__set(void *block) {
    char windows[101], name[101], folder[512];
    demo_title("drop-set", "remove a data folder");
    demo_show_launch_block(block);
    demo_field(block, LB_DATA_PATH, LB_DATA_PATH_W, windows);
    demo_field(block, LB_DATA_NAME, LB_DATA_NAME_W, name);
    const char *last = strrchr(windows, '\\');
    /* The path must end in the folder's own name: never its parent. */
    if (name[0] == '\0' || !last || strcasecmp(last + 1, name) != 0 ||
        !demo_host_path(windows, folder, sizeof folder)) {
        printf("No data folder named: nothing removed.\n");
    } else if (drop_folder(folder)) {
        printf("Removed %s.\n", windows);
    } else {
        printf("Could not remove %s completely.\n", windows);
    }
    demo_wait();
    return 0;
}
