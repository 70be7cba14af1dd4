/* A sign-on that reads the user's name as a line at the terminal and signs
 * on whatever it got, also a name half typed when the terminal went away:
 * the kind of program that would go on with nobody there. */
#include <stdio.h>
#include <string.h>

#include "kv_program.h"

KV_ENTRY int signon(char *launch) {
    char name[64] = "";
    printf("User name: ");
    fflush(stdout);
    if (fgets(name, sizeof name, stdin) == NULL) name[0] = '\0';
    name[strcspn(name, "\r\n")] = '\0';
    memset(launch + KV_LAUNCH_USER, ' ', KV_LAUNCH_USER_WIDTH);
    memcpy(launch + KV_LAUNCH_USER, name, strnlen(name, KV_LAUNCH_USER_WIDTH));
    return 0;
}
