/* Calls back the COBOL program it is handed, with one block. */
#include "kv_program.h"

KV_ENTRY int cback(int (*program)(char *)) {
    char greeting[] = "CALLBACK";
    return program(greeting) + 10;
}
