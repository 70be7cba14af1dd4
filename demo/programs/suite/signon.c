/* Signs the user on to a data folder: asks for a user name. An empty name
 * refuses (function code 1); GUEST gets the limited access level 9. */
#include "../demo_program.h"

KV_ENTRY int signon(void *block) {
    char name[64], folder[101];
    demo_title("signon", "sign on to a data folder");
    demo_show_launch_block(block);
    demo_field(block, KV_LAUNCH_DATA_NAME, KV_LAUNCH_DATA_NAME_WIDTH, folder);
    printf("Sign on to %s. (GUEST: read-only access; empty: cancel)\n", folder);
    demo_read_line("User name: ", name, sizeof name);
    for (char *c = name; *c; ++c) *c = (char)toupper((unsigned char)*c);
    if (name[0] == '\0') {
        printf("Sign-on cancelled.\n");
        demo_set_digits(block, KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH, 1);
        return 0;
    }
    demo_set_text(block, KV_LAUNCH_USER, KV_LAUNCH_USER_WIDTH, name);
    demo_set_digits(block, KV_LAUNCH_ACCESS_LEVEL, KV_LAUNCH_ACCESS_LEVEL_WIDTH, strcmp(name, "GUEST") == 0 ? 9 : 1);
    demo_set_digits(block, KV_LAUNCH_FUNCTION_CODE, KV_LAUNCH_FUNCTION_CODE_WIDTH, 0);
    return 0;
}
