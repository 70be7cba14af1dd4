/* Stands in for hh.exe in the window's tests: appends the command line it
 * was started with to the file KV_TEST_HELP_LOG, one line each. */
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
    return 0;
}
