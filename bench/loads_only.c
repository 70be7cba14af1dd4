/* The floor of the whole-process figure: a C program that only opens, as the
 * shell does at start, every shared object of its current folder (the
 * libraries the shell loads and its dialog) and returns 0. */
#include <dirent.h>
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

int main(void) {
    DIR *folder = opendir(".");
    if (folder == NULL) return 1;
    int opened = 0;
    for (struct dirent *entry; (entry = readdir(folder)) != NULL;) {
        const size_t length = strlen(entry->d_name);
        if (length < 4 || strcmp(entry->d_name + length - 3, ".so") != 0) continue;
        char path[300];
        snprintf(path, sizeof path, "./%s", entry->d_name);
        if (dlopen(path, RTLD_NOW | RTLD_LOCAL) == NULL) return 1;
        ++opened;
    }
    closedir(folder);
    return opened > 0 ? 0 : 1;
}
