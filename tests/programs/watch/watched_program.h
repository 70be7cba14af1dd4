/* The launches' programs that the logging set lacks (menus, runs, outputs):
 * each only tells what the shell's window shows while it runs
 * (window_watch.h), and leaves its arguments as they are. */
#ifndef WATCHED_PROGRAM_H
#define WATCHED_PROGRAM_H

#include "../reliab/window_watch.h"
#include "kv_program.h"

/* A program NAME whose entry symbol is SYMBOL. */
#define WATCHED_PROGRAM(symbol, name) \
    KV_ENTRY int symbol(void *block) { (void)block; watch_window(name); return 0; }

#endif
