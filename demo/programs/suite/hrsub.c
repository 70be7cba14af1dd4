/* Personnel: called without a launch block. */
#include "../demo_program.h"

KV_ENTRY int hrsub(void) {
    demo_title("hrsub", "personnel");
    printf("The personnel program receives no launch block.\n\n");
    demo_wait();
    return 0;
}
