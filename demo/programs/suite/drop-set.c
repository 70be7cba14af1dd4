/* Removes a data folder and the files in it. Only a folder that is named in
 * the launch block and lies on a mapped drive; a folder holding sub-folders
 * is left alone, every file in it kept. */
#include "../demo_program.h"

#include <sys/stat.h>

/* 1 when an entry of the open folder is itself a folder (or cannot be looked at). */
static int holds_folder(DIR *dir, const char *folder) {
    struct dirent *entry;
    char file[800];
    while ((entry = readdir(dir))) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        snprintf(file, sizeof file, "%s/%s", folder, entry->d_name);
        struct stat st;
        if (lstat(file, &st) != 0 || S_ISDIR(st.st_mode)) return 1;
    }
    return 0;
}

/* 1 removed; 0 nothing removed (sub-folders, or not readable); -1 only partly. */
static int drop_folder(const char *folder) {
    DIR *dir = opendir(folder);
    if (!dir) return 0;
    if (holds_folder(dir, folder)) {
        closedir(dir);
        return 0;
    }
    rewinddir(dir);
    struct dirent *entry;
    char file[800];
    while ((entry = readdir(dir))) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        snprintf(file, sizeof file, "%s/%s", folder, entry->d_name);
        unlink(file);
    }
    closedir(dir);
    return rmdir(folder) == 0 ? 1 : -1;
}

KV_ENTRY int drop__set(void *block) {
    char windows[101], name[101], folder[512];
    demo_title("drop-set", "remove a data folder");
    demo_show_launch_block(block);
    demo_field(block, KV_LAUNCH_DATA_PATH, KV_LAUNCH_DATA_PATH_WIDTH, windows);
    demo_field(block, KV_LAUNCH_DATA_NAME, KV_LAUNCH_DATA_NAME_WIDTH, name);
    const char *last = strrchr(windows, '\\');
    /* The path must end in the folder's own name: never its parent. */
    if (name[0] == '\0' || !last || strcasecmp(last + 1, name) != 0 ||
        !demo_host_path(windows, folder, sizeof folder)) {
        printf("No data folder named: nothing removed.\n");
        demo_wait();
        return 0;
    }
    switch (drop_folder(folder)) {
        case 1:
            printf("Removed %s.\n", windows);
            break;
        case 0:
            printf("%s holds sub-folders or cannot be read: nothing removed.\n", windows);
            break;
        default:
            printf("Could not remove %s completely.\n", windows);
            break;
    }
    demo_wait();
    return 0;
}
