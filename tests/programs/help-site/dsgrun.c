/* A site's dialog run-time that asks for one help page through the shell's
 * DSONLINE, as a dialog does for F1, then asks to leave. The page is
 * KV_TEST_HELP_TOPIC (a blank topic when unset); the dialog returns what
 * DSONLINE returned (the length of the current directory), 99 when DSONLINE
 * cannot be found. */
#include <stdlib.h>
#include <string.h>

#include "kv_program.h"

enum { REQUEST_SIZE = 44, TOPIC = 12, TOPIC_WIDTH = 32 };

KV_ENTRY int dsgrun(void *control, char *data) {
    (void)control;
    char request[REQUEST_SIZE];
    memset(request, 'X', TOPIC); /* not read by DSONLINE */
    memset(request + TOPIC, ' ', TOPIC_WIDTH);
    const char *topic = getenv("KV_TEST_HELP_TOPIC");
    if (topic != NULL)
        memcpy(request + TOPIC, topic, strlen(topic) < TOPIC_WIDTH ? strlen(topic) : TOPIC_WIDTH);
    void *blocks[1] = {request};
    int found = 0;
    const int result = kv_call("DSONLINE", 1, blocks, &found);
    data[0] = '1';
    return found ? result : 99;
}
