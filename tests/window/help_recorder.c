/* Stands in for hh.exe in the window's tests: appends the command line it
 * was started with to the file KV_TEST_HELP_LOG, one line each, and ends
 * with the exit status KV_TEST_HELP_STATUS names (0 when unset), as a viewer
 * that could not show the page would. */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int main(void) {
    const char *log = getenv("KV_TEST_HELP_LOG");
    if (log == NULL) return 2;
    FILE *file = fopen(log, "ab");
    if (file == NULL) return 3;
    fprintf(file, "%s\n", GetCommandLineA());
    fclose(file);
    const char *status = getenv("KV_TEST_HELP_STATUS");
    return status != NULL ? atoi(status) : 0;
}
