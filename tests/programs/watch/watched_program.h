/* The launches' programs that the logging set lacks (menus, runs, outputs):
 * each only tells what the shell's window shows while it runs
 * (window_watch.h), and leaves its arguments as they are.
 *
 * The one that KV_TEST_WORKER names works for a while: it appends
 * "NAME working" to KV_TEST_LOG, then waits until the file KV_TEST_WORK_UNTIL
 * exists (two minutes at most), as a long run would, so that a test can do
 * what a clerk does meanwhile and then let it end. */
#ifndef WATCHED_PROGRAM_H
#define WATCHED_PROGRAM_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "../reliab/window_watch.h"
#include "kv_program.h"

#ifdef _WIN32
#include <windows.h>
static void pause_a_little(void) { Sleep(50); }
#else
#include <time.h>
static void pause_a_little(void) {
    const struct timespec pause = {0, 50 * 1000 * 1000};
    nanosleep(&pause, NULL);
}
#endif

static int file_exists(const char *path) {
    FILE *file = fopen(path, "rb");
    if (file == NULL) return 0;
    fclose(file);
    return 1;
}

static void work_if_asked(const char *program) {
    const char *worker = getenv("KV_TEST_WORKER");
    const char *until = getenv("KV_TEST_WORK_UNTIL");
    const char *log = getenv("KV_TEST_LOG");
    if (worker == NULL || until == NULL || strcmp(worker, program) != 0) return;
    FILE *file = log != NULL ? fopen(log, "ab") : NULL;
    if (file != NULL) {
        fprintf(file, "%s working\n", program);
        fclose(file);
    }
    for (int step = 0; step < 2400 && !file_exists(until); ++step) pause_a_little();
}

/* A program NAME whose entry symbol is SYMBOL. */
#define WATCHED_PROGRAM(symbol, name)  \
    KV_ENTRY int symbol(void *block) { \
        (void)block;                   \
        watch_window(name);            \
        work_if_asked(name);           \
        return 0;                      \
    }

#endif
