/* Reads one line at the terminal and appends it to the file KV_TEST_LOG, so
 * that a test sees whether the line arrived whole. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "kv_program.h"

KV_ENTRY int pick__run(void *block) {
    (void)block;
    char line[128] = "";
    printf("pick-run: type a line and press Enter: ");
    fflush(stdout);
    if (!fgets(line, sizeof line, stdin)) strcpy(line, "(no line)\n");
    const char *log = getenv("KV_TEST_LOG");
    FILE *file = log ? fopen(log, "ab") : NULL; /* "\n" on every system */
    if (file) {
        fputs(line, file);
        fclose(file);
    }
    return 0;
}
