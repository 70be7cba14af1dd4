/* Shared by the demo suite's programs: reading and writing launch block
 * fields, showing what a program received, talking to the person at the
 * terminal, and finding a data folder on this host.
 *
 * Each program is one small shared object, so everything here is static. */
#ifndef DEMO_PROGRAM_H
#define DEMO_PROGRAM_H

#include <ctype.h>
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include "kv_program.h"

#ifdef _WIN32
/* Windows has no symbolic links that the C run-time would follow. */
#define lstat stat
#endif

/* A field without its trailing blanks, as a C string in out (size >= width+1). */
static inline void demo_field(const void *block, int offset, int width, char *out) {
    const char *field = (const char *)block + offset;
    int n = width;
    while (n > 0 && field[n - 1] == ' ') --n;
    memcpy(out, field, (size_t)n);
    out[n] = '\0';
}

/* Writes text into a field, blank-padded and cut at its width. */
static inline void demo_set_text(void *block, int offset, int width, const char *text) {
    char *field = (char *)block + offset;
    int n = (int)strlen(text);
    if (n > width) n = width;
    memset(field, ' ', (size_t)width);
    memcpy(field, text, (size_t)n);
}

/* Writes a number as right-aligned ASCII digits with leading zeros. */
static inline void demo_set_digits(void *block, int offset, int width, unsigned long value) {
    char *field = (char *)block + offset;
    for (int i = width - 1; i >= 0; --i, value /= 10) field[i] = (char)('0' + value % 10);
}

static inline int demo_is_terminal(void) { return isatty(STDOUT_FILENO); }

/* A fresh screen with the program's title. */
static inline void demo_title(const char *name, const char *what) {
    if (demo_is_terminal()) fputs("\033[H\033[2J", stdout);
    printf("=== %s: %s ===\n\n", name, what);
}

/* Shows what the program received in the launch block. */
static inline void demo_show_launch_block(const void *block) {
    static const struct {
        const char *label;
        int offset, width;
    } rows[] = {
        {"Program folder  ", KV_LAUNCH_PROGRAM_FOLDER, KV_LAUNCH_PROGRAM_FOLDER_WIDTH},
        {"Data folder path", KV_LAUNCH_DATA_PATH, KV_LAUNCH_DATA_PATH_WIDTH},
        {"Data folder name", KV_LAUNCH_DATA_NAME, KV_LAUNCH_DATA_NAME_WIDTH},
        {"Master file     ", KV_LAUNCH_MASTER_FILE, KV_LAUNCH_MASTER_FILE_WIDTH},
        {"User            ", KV_LAUNCH_USER, KV_LAUNCH_USER_WIDTH},
        {"Access level    ", KV_LAUNCH_ACCESS_LEVEL, KV_LAUNCH_ACCESS_LEVEL_WIDTH},
        {"Function code   ", KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH},
        {"Year            ", KV_LAUNCH_YEAR, KV_LAUNCH_YEAR_WIDTH},
        {"Dialog number   ", KV_LAUNCH_DIALOG_NUMBER, KV_LAUNCH_DIALOG_NUMBER_WIDTH},
    };
    char text[101];
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        demo_field(block, rows[i].offset, rows[i].width, text);
        printf("  %s  %s\n", rows[i].label, text);
    }
    printf("\n");
}

/* Reads one line from the person at the terminal, without its newline;
 * empty at the end of input. */
static inline void demo_read_line(const char *prompt, char *out, size_t size) {
    printf("%s", prompt);
    fflush(stdout);
    if (!fgets(out, (int)size, stdin)) out[0] = '\0';
    out[strcspn(out, "\r\n")] = '\0';
}

/* Waits until the person has read the screen. */
static inline void demo_wait(void) {
    char line[8];
    demo_read_line("Press Enter to go back to the main dialog. ", line, sizeof line);
}

/* Equal when only the case of ASCII letters differs, as the shell compares
 * names (whatever the locale). */
static inline int demo_equal_ignoring_case(const char *a, const char *b) {
    for (; *a && *b; ++a, ++b) {
        char x = *a >= 'a' && *a <= 'z' ? (char)(*a - 32) : *a;
        char y = *b >= 'a' && *b <= 'z' ? (char)(*b - 32) : *b;
        if (x != y) return 0;
    }
    return *a == *b;
}

/* The spelling of part in folder as the shell chooses it: the exact name
 * when it exists, else the lowest in byte order of the entries that differ
 * only in case, else part itself. */
static inline void demo_entry_spelling(const char *folder, const char *part, char *name, size_t size) {
    snprintf(name, size, "%s", part);
    int found = 0;
    DIR *dir = opendir(folder);
    if (!dir) return;
    struct dirent *entry;
    while ((entry = readdir(dir))) {
        if (strcmp(entry->d_name, part) == 0) {
            snprintf(name, size, "%s", part);
            break;
        }
        if (demo_equal_ignoring_case(entry->d_name, part) && (!found || strcmp(entry->d_name, name) < 0)) {
            snprintf(name, size, "%s", entry->d_name);
            found = 1;
        }
    }
    closedir(dir);
}

/* The host folder of a Windows path ("D:\PAYROLL\BOOKS2024", quotes
 * allowed) through KV_DRIVES ("D=/srv/pay;E=/home/x", and Z=/ unless Z is
 * mapped; on Windows without KV_DRIVES each drive is the system's own), each
 * component matched without regard to ASCII case, choosing among case
 * variants as the shell does. 0 when the drive is not mapped or a component
 * climbs with "..". */
static inline int demo_host_path(const char *windows, char *out, size_t size) {
    char path[256];
    size_t n = 0;
    for (const char *p = windows; *p && n + 1 < sizeof path; ++p)
        if (*p != '"') path[n++] = *p;
    path[n] = '\0';
    while (n > 0 && path[n - 1] == ' ') path[--n] = '\0';
    if (n < 2 || path[1] != ':') return 0;
    const char *drives = getenv("KV_DRIVES");
    if (!drives) drives = "";
    const char *root = NULL;
    size_t rootLength = 0;
#ifdef _WIN32
    const char own[4] = {path[0], ':', '/', '\0'}; /* the system's own drive */
#endif
    for (const char *d = drives; *d;) {
        const char *end = strchr(d, ';');
        size_t length = end ? (size_t)(end - d) : strlen(d);
        if (length > 2 && d[1] == '=' && toupper((unsigned char)d[0]) == toupper((unsigned char)path[0])) {
            root = d + 2;
            rootLength = length - 2;
        }
        d += length + (end ? 1 : 0);
    }
    if (!root) {
#ifdef _WIN32
        if (*drives) return 0;
        root = own;
        rootLength = 3;
#else
        if (toupper((unsigned char)path[0]) != 'Z') return 0;
        root = "/";
        rootLength = 1;
#endif
    }
    if (rootLength + 1 >= size) return 0;
    memcpy(out, root, rootLength);
    out[rootLength] = '\0';
    for (char *part = strtok(path + 2, "\\/"); part; part = strtok(NULL, "\\/")) {
        if (strcmp(part, "..") == 0) return 0;
        if (strcmp(part, ".") == 0) continue;
        char name[256];
        demo_entry_spelling(out, part, name, sizeof name);
        size_t used = strlen(out);
        int written =
            snprintf(out + used, size - used, "%s%s", used && out[used - 1] == '/' ? "" : "/", name);
        if (written < 0 || (size_t)written >= size - used) return 0;
    }
    return 1;
}

/* The in-use marks: while a session has a data folder open (usebegin to
 * useend), a file INUSE-<process>.LCK in the folder says so and who it is,
 * one per session, so that one clerk's useend leaves another's mark. */
#define DEMO_IN_USE_PREFIX "INUSE-"
#define DEMO_IN_USE_SUFFIX ".LCK"

/* This session's mark in the host folder. */
static inline void demo_in_use_mark(const char *folder, char *out, size_t size) {
    snprintf(out, size, "%s/" DEMO_IN_USE_PREFIX "%ld" DEMO_IN_USE_SUFFIX, folder, (long)getpid());
}

/* Whether a name is an in-use mark. */
static inline int demo_is_in_use_mark(const char *name) {
    size_t n = strlen(name), prefix = strlen(DEMO_IN_USE_PREFIX), suffix = strlen(DEMO_IN_USE_SUFFIX);
    return n > prefix + suffix && strncmp(name, DEMO_IN_USE_PREFIX, prefix) == 0 &&
           demo_equal_ignoring_case(name + n - suffix, DEMO_IN_USE_SUFFIX);
}

/* The first in-use mark in the host folder, its name in out; 0 when none. */
static inline int demo_find_in_use_mark(const char *folder, char *out, size_t size) {
    DIR *dir = opendir(folder);
    if (!dir) return 0;
    int found = 0;
    struct dirent *entry;
    while (!found && (entry = readdir(dir)))
        if (demo_is_in_use_mark(entry->d_name)) {
            snprintf(out, size, "%s", entry->d_name);
            found = 1;
        }
    closedir(dir);
    return found;
}

/* A library of the suite: loading it is all the shell needs of it. */
#define DEMO_LIBRARY(NAME) \
    KV_ENTRY int NAME(void) { return 0; }

#endif
