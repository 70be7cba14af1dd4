/* Document output: called without parameters. */
#include "../demo_program.h"

KV_ENTRY int docoutpt(void) {
    demo_title("docoutpt", "document output");
    printf("No documents are waiting for output.\n\n");
    demo_wait();
    return 0;
}
