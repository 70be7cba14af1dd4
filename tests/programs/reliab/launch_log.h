/* What every program of this set does: appends its name and a newline to the
 * file KV_TEST_LOG, and leaves in the launch block the function code and
 * access level that the environment names for it (KV_TEST_<NAME>_CODE,
 * KV_TEST_<NAME>_LEVEL), verbatim, so that a test can hand the shell values
 * that are not digits. On Windows it also tells KV_TEST_WINDOW_LOG what the
 * shell's main window shows while the program runs (window_watch.h). */
#ifndef LAUNCH_LOG_H
#define LAUNCH_LOG_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kv_program.h"
#include "window_watch.h"

static void leave_from_environment(char *launch, const char *variable, size_t offset, size_t width) {
    const char *value = getenv(variable);
    if (value == NULL) return;
    /* A value shorter than the field ends at its NUL: blanks after it. */
    size_t length = strnlen(value, width);
    memset(launch + offset, ' ', width);
    memcpy(launch + offset, value, length);
}

static int logged_launch(const char *name, const char *upper, char *launch) {
    watch_window(name);
    const char *log = getenv("KV_TEST_LOG");
    if (log != NULL) {
        FILE *file = fopen(log, "ab"); /* "\n" on every system */
        if (file != NULL) {
            fprintf(file, "%s\n", name);
            fclose(file);
        }
    }
    char variable[64];
    snprintf(variable, sizeof variable, "KV_TEST_%s_CODE", upper);
    leave_from_environment(launch, variable, KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH);
    snprintf(variable, sizeof variable, "KV_TEST_%s_LEVEL", upper);
    leave_from_environment(launch, variable, KV_LAUNCH_ACCESS_LEVEL, KV_LAUNCH_ACCESS_LEVEL_WIDTH);
    return 0;
}

/* A program NAME whose entry symbol is SYMBOL. */
#define LOGGED_PROGRAM(symbol, name, upper) \
    KV_ENTRY int symbol(char *launch) { return logged_launch(name, upper, launch); }

#endif
